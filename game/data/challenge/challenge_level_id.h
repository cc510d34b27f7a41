#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ZtGame {

// The three numbers of a challenge level's id: 12_1_3 is fragment 3 of picture 1 of week 12.
struct ChallengeLevelId {
  int themeId = 0;
  int imgId = 0;
  int fragId = 0;

  bool operator==(const ChallengeLevelId&) const = default;
};

// None unless the text starts with three numbers joined by underscores.
std::optional<ChallengeLevelId> SplitLevelIdToThemeImageFragmentId(std::string_view levelId);
std::string ToText(const ChallengeLevelId& id);

// The sprite of a theme's picture, such as "Week_0302".
std::string ChallengePictureName(int themeId, int imgId);

}  // namespace ZtGame
