#pragma once

#include <string>

#include "tools/levels/level_content.h"

namespace ZtGame {

// An SVG chart of the campaign: each level's range of measured win rates, and its number of tiles.
std::string DrawCurveChart(const LevelContent& content);

}  // namespace ZtGame
