#pragma once

namespace ZtGame {

// Registers the components and developer screens of the home scene: its map, icons, pop-ups and card book.
void RegisterHome();

}  // namespace ZtGame
