#include "game/data/challenge/challenge_level_id.h"

#include "framework/util/string_extention.h"
#include "game/prelude.h"

namespace ZtGame {

std::optional<ChallengeLevelId> SplitLevelIdToThemeImageFragmentId(std::string_view levelId) {
  const std::vector<std::string> parts = Split(levelId, "_");
  if (parts.size() < 3) return std::nullopt;
  const auto theme = ParseNumber<int>(parts[0]);
  const auto image = ParseNumber<int>(parts[1]);
  const auto fragment = ParseNumber<int>(parts[2]);
  if (!theme || !image || !fragment) return std::nullopt;
  return ChallengeLevelId{*theme, *image, *fragment};
}

}  // namespace ZtGame
