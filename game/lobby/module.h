#pragma once

namespace ZtGame {

// Registers the components and developer screens of the lobbies, activities and modes.
void RegisterLobbyModule();

}  // namespace ZtGame
