#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/levelgen/rules/layout.h"

namespace ZtGame {

// A layout as it is drawn in content/levels; docs/levels.md describes the text.
struct AuthoredLayout {
  std::string name;
  std::vector<int> fillIds;
  PLevelMap map;
};

// Throws `std::runtime_error` naming `fileName` and the line at fault.
std::vector<AuthoredLayout> ParseLayouts(std::string_view text, std::string_view fileName);

// The layouts of every ".layouts" file in `folder`. Throws when two claim one fill id.
std::vector<AuthoredLayout> ReadLayoutFolder(const std::filesystem::path& folder);

// Why the game could not play or show the stage; empty when it can.
std::string FindLayoutFault(const PTilePart& part);

// Whether the stage stays on the screen when its tile centres may span `freeHeight` design units.
bool FitsScreen(const PTilePart& part, float freeHeight);

// The free height without a banner: of an ordinary level, and of one with a fish scene.
inline constexpr float kBoardHeight = 705;
inline constexpr float kFishBoardHeight = 435;

}  // namespace ZtGame
