#pragma once

namespace ZtGame {

// Registers the components and developer screens of the toasts, tips and waiting overlay.
void RegisterTips();

}  // namespace ZtGame
