#pragma once

namespace ZtGame {

void RegisterSaveFishWeekScreens();

}  // namespace ZtGame
