#pragma once

namespace ZtGame {

// Registers the developer screens of the automatic pop-ups.
void RegisterPopUps();

}  // namespace ZtGame
