/*
 * Converts between the text id of a challenge level and its three numbers, and forms picture names
 * from two of them.
 */
#include "game/data/challenge/challenge_level_id.h"

#include <fmt/format.h>

#include "framework/util/string_extention.h"
#include "game/prelude.h"

namespace ZtGame {

// Parts after the third are ignored, so 12_1_3_9 reads as 12_1_3, while 12_1 and 12_x_3 give none.
std::optional<ChallengeLevelId> SplitLevelIdToThemeImageFragmentId(std::string_view levelId) {
  const std::vector<std::string> parts = Split(levelId, "_");
  if (parts.size() < 3) return std::nullopt;
  const auto theme = ParseNumber<int>(parts[0]);
  const auto image = ParseNumber<int>(parts[1]);
  const auto fragment = ParseNumber<int>(parts[2]);
  if (!theme || !image || !fragment) return std::nullopt;
  return ChallengeLevelId{*theme, *image, *fragment};
}

std::string ToText(const ChallengeLevelId& id) { return fmt::format("{}_{}_{}", id.themeId, id.imgId, id.fragId); }

// Two digits are a minimum width, not a limit.
std::string ChallengePictureName(int themeId, int imgId) { return fmt::format("Week_{:02}{:02}", themeId, imgId); }

}  // namespace ZtGame
