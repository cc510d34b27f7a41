#pragma once

namespace ZtGame {

// Registers the lobby's icons and their developer screens.
void RegisterLobbyIcons();

}  // namespace ZtGame
