#pragma once

#include <optional>
#include <span>

#include "game/data/challenge/challenge_view_data.h"
#include "game/data/config/level_config.h"
#include "game/data/messages.h"
#include "platform/date_time.h"
#include "schemas/UserCacheData.pb.h"

// The rules of the weekly challenge, over its stored records and its level table.
namespace ZtGame::ChallengeRules {

using Levels = std::span<const ChallengeGameLevelConfig>;

struct Week {
  int index = 0;  // within the year, which is also its theme's id
  int year = 0;
};

// A theme that nobody has played, without its year; none when the table has no levels for it.
std::optional<PChallengeTheme> NewTheme(Levels levels, int themeId, int freePlays);

// Adds the themes of the weeks that have begun since the last stored one. After the turn of the year that is the rest
// of the old year, and then the new year's weeks, which replace their namesakes.
void AddBegunWeeks(PChallengeDatas& stored, Levels levels, Week current, int freePlays);

// Gives the theme its plays back once its last free play lies long enough ago.
void RefillIfDue(PChallengeTheme& theme, int freePlays, platform::DateTime now);
// Takes a free play, or else the ad play.
void UsePlay(PChallengeTheme& theme, platform::DateTime now);

// The theme's pictures with every open fragment locked.
ChallengeWeek ViewOf(const PChallengeTheme& theme, Levels levels);
// Marks the view as this week's and offers its first open fragment, which is the only one that can be played.
void MarkAsCurrent(ChallengeWeek& view, const PChallengeTheme& theme, platform::DateTime now);

// The next fragment of the first two pictures, while a free play is left.
std::optional<ChallengePromotion> PromotionOf(const PChallengeTheme& theme, Levels levels);

}  // namespace ZtGame::ChallengeRules
