#pragma once

namespace ZtGame {

// Fills in the game's side of GlobalInfo and the framework's other tables, in the first wave of start-up.
struct BeforeGameInit {
  void Initialize();
};

}  // namespace ZtGame
