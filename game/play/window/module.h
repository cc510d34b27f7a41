#pragma once

namespace ZtGame {

// The level scene's components, and developer screens for its dialogs and tutorials.
void RegisterLevelWindow();

}  // namespace ZtGame
