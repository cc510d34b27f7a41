#pragma once

namespace ZtGame {

// Registers the developer panels. The game cannot see this folder, so each program calls it before starting the game.
void RegisterToolsModule();

}  // namespace ZtGame
