#pragma once

namespace ZtGame {

// Registers the developer screens of the weekly save-the-fish dialog.
void RegisterSaveFishWeekScreens();

}  // namespace ZtGame
