#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "game/data/challenge/challenge_level_id.h"
#include "game/data/challenge/challenge_view_data.h"
#include "game/data/config/level_config.h"
#include "game/data/messages.h"

namespace game::match3 {
class PChallengeTheme;
}

namespace ZtGame {

// Keeps the weekly challenge: a theme a week, its pictures and their fragments, and the plays that the player has left.
class ChallengeDataManager : public engine::Singleton<ChallengeDataManager> {
 public:
  // Once the challenge is unlocked, builds the views if there are none and listens to E_NOTIFY_CHECK_CHALLENGE_DATA.
  void Initialize();

  // Up to six earlier weeks and then the current one; none until it is first built.
  std::optional<std::vector<ChallengeWeek>>& BigChallengeData() { return bigChallengeData_; }
  // Refills this week's plays when they are due, adds the weeks that have begun, and builds the views anew.
  void CheckChallengeDataAndConvertToBigChallenge();
  // The theme's pictures with every open fragment locked.
  ChallengeWeek ConvertDataToUIData(const PChallengeTheme& theme) const;
  // A new record of the week, without its year; none when the week has no levels.
  std::optional<PChallengeTheme> MakeSupplement(int themeId) const;

  // Null for an unknown level.
  const ChallengeGameLevelConfig* GetChallengeGameLevelConfig(std::string_view levelId) const;
  // Counts one start of the level.
  void StartChallenge(std::string_view levelId);
  int GetPlayingTimeWithChallengeLevelId(std::string_view levelId) const;
  // Books a won level and returns the rewards that it granted; a lost level costs nothing.
  std::vector<RewardItemCfg> EndChallenge(std::string_view levelId, bool isSuccess);
  // Uses up a free play of the level's theme, or else its ad play.
  void ChangeChallengeFreeData(std::string_view levelId);
  void TakeChestReward(std::span<const RewardItemCfg> rewards);

  bool HasFreeChallengeTime() const;
  // None once it has been seen, when no free play is left, or when the week is complete.
  std::optional<ChallengePromotion> GetPromotedAndAvailableThemeId() const;
  // Ends the promotion for this run of the game.
  void SetSeenPromotedThemeId(int themeId);

  // Forgets every week.
  void Clear();

 private:
  std::optional<std::vector<ChallengeWeek>> bigChallengeData_;
  bool promotionSeen_ = false;
};

}  // namespace ZtGame
