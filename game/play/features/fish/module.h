#pragma once

namespace ZtGame {

// The components and developer screens of the save-the-fish levels.
void RegisterSaveFish();

}  // namespace ZtGame
