#pragma once

namespace ZtGame {

// Registers the components and developer screens of the home scene.
void RegisterHome();

}  // namespace ZtGame
