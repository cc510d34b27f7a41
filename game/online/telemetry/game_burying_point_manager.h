#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "game/data/config/reward_config.h"
#include "game/data/ids/enums.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "game/online/telemetry/telemetry_enums.h"
#include "platform/date_time.h"

namespace ZtGame {

// The telemetry hub: one method for each reported moment, which it turns into analytics events, action-log entries
// and data-center records. It reads the running level through `BoardReporter`. Main thread only.
class GameBuryingPointManager : public engine::Singleton<GameBuryingPointManager> {
 public:
  // The new player's funnel. A step is reported once, and never after a higher one.

  void GameStep(GameStepEnum step);
  void FBFirstOpen() { GameStep(GameStepEnum::FirstOpen); }
  void FBPrivacyPopUp() { GameStep(GameStepEnum::PrivacyPopUp); }
  void FBPrivacyClickAccept() { GameStep(GameStepEnum::PrivacyClickAccept); }
  void FBGuideLevel1StartOrEnd(bool isStart);
  void FBTreasureChestShow() { GameStep(GameStepEnum::TreasureChestShow); }
  void FBUserClickTreasureChest() { GameStep(GameStepEnum::UserClickTreasureChest); }
  void FBRewardCollectSucess() { GameStep(GameStepEnum::RewardCollectSucess); }
  void NewUserNetwork();
  // The language check, once, and the day of use.
  void OpenSoftware();

  // Entering a level.

  void EnterNormal();
  void FBEnterGameLevel(TileGameType gameType, int levelId);
  void MTGameStart(TileGameType tileGameType, EnumGameFeature gameFeature, int levelId, int fillId);
  void MTChallengeGameStart(TileGameType tileGameType, int fillId, EnumEntryChallengeGameLevel enterType);
  // Nothing is reported for these two moments.
  void FBButtonClickLevel(int /*levelId*/) {}
  void FBGoToHomePageLevel(int /*levelId*/) {}

  // Playing. `index` counts the level's taps, this one included.

  void FBClickTile(int levelId, int index);
  void FBRemoveTile(int levelId, int index);
  void FBGetKeyLevel(int index);
  void ClearDangerousWithCount() { slotCounts_.clear(); }
  // Notes how many tiles the bar holds after a tap.
  void SetDangerousWithCount(int slotNum) { slotCounts_.push_back(slotNum); }

  // The end of a level.

  void FBGameOver(GameResult result, int levelId, int failCount);
  void FBGameOverInChallenge(std::string_view levelId, bool isSuccess);
  void MTFirstGameResultDo(TileGameType tileGameType, EnumGameFeature feature, int levelId, bool isQuit, bool isSuccess,
                           int fillId);
  void MTFirstChallengeGameResultDo(TileGameType tileGameType, std::string_view fragFullId, int fillId, bool isQuit,
                                    bool isSuccess);
  void MTUserInDangerous(int levelId, bool isSuccess);
  void MTGameFailed(TileGameType gameType, int levelId, std::string_view reason);
  void FBLevelWinClick(int levelId);

  // Rewards, ads and the social login.

  void MTGetGameItem(std::span<const RewardItemCfg> goods, EnumEntryGetGameItem entry);
  void FBAdsFreeProp(TileGameType gameType, std::string_view propName);
  void FBReviveClick();
  void FBShowBanner(int levelId);
  void MTInterstitialAd();
  void MTRewardAdDo(int propId, bool adSuccess);
  // 1 for success, 0 for failure.
  void MTFacebookLogin(int result);
  void MTFacebookLoginOut();

  void SetGameDiffValue(DifficultyGrade diff) { gameDiffValue = static_cast<int>(diff); }
  void SetGameSeedValue(int seed) { gameSeedValue = seed; }
  void SetGameEnterReason(EnumEntryGameLevel reason) { gameEnterReason = reason; }
  void ChangeGameResultMTOperateionId(int operationId) { gameOverMTType = operationId; }

  // Callers set these ahead of the moment that reports them.

  int facebookEnter = 1;   // Where the social login started: 1 the promotion dialog, 2 the settings.
  int gameOverMTType = 0;  // The operation id of the next result entry; none is written while it is 0.
  int gameDiffValue = 0;
  int gameSeedValue = 0;
  EnumEntryGameLevel gameEnterReason{};

 private:
  // Reports the step of that name if the funnel has one, so that a new step needs only its enumerator.
  void GameStepNamed(const std::string& name);

  std::vector<int> slotCounts_;
  platform::DateTime gameStartStamp_;
};

}  // namespace ZtGame
