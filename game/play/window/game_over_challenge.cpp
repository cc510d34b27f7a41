/*
 * Runs the start and end of a challenge level, with a rescue of fish as an optional feature that
 * can take over the page or the result. GameFished sends telemetry, stores the result and adds the
 * advertising weight. GameOver comes after it and opens a fail dialog or starts HandleGameWin,
 * which ends the challenge, shows the picture and then leaves for the lobby.
 */
#include "game/play/window/game_over_challenge.h"

#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/challenge/challenge_level_id.h"
#include "game/data/ids/const.h"
#include "game/dialogs/result/challenge/dialog_challenge_game_win.h"
#include "game/online/ads/ad_business_data.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/features/fish/save_fish_features.h"
#include "game/play/window/game_window.h"

namespace ZtGame {

GameOverChallenge::GameOverChallenge(GameWindow& window, TileItemManager& tileItemManager)
    : GameOverBase(window, tileItemManager) {
  // The feature is added when the level's data yields one; otherwise the list stays empty and the
  // steps below run as they stand.
  if (auto fish = MakeSaveFishFeature(*tileManager->gameData)) AddFeature(std::move(fish));
}

void GameOverChallenge::InitPage() {
  // A feature that answers true replaces the whole page, props and gold bar included.
  if (FeatureTakes(&IFeatures::InitPage)) return;
  gameWindow->InitProp();
  InitCollectReward();
}

void GameOverChallenge::GameFished(GameResult result) {
  for (const auto& feature : _features) feature->GameFished();
  const IGameSceneData& data = *tileManager->gameData;
  const bool won = result == GameResult::Success;
  LogEventHelper::LogEvent(
      fmt::format("challenge_{}_{}", result == GameResult::Failed ? "fail" : "pass", data.LevelId()));
  GameBuryingPointManager::Instance().MTFirstChallengeGameResultDo(
      data.GameType, data.LevelId(), tileManager->int_currentFillId, /*isQuit=*/false, won);
  tileManager->gameResult = result;
  // A level without a config row adds no weight.
  if (const auto* row = ChallengeDataManager::Instance().GetChallengeGameLevelConfig(data.LevelId())) {
    InterstitialAdBusinessData::Instance().AddWeight(won ? row->AdScoreOnPass : row->AdScoreOnFailed);
  }
}

void GameOverChallenge::GameOver(GameResult result) {
  if (FeatureTakes(&IFeatures::GameOver, result)) return;
  if (result == GameResult::Failed) OpenFailDialog(TileGameType::Challenge);
  // The win runs on as a task of its own, and GameOver returns without waiting for it.
  if (result == GameResult::Success) HandleGameWin().Forget();
}

Task<> GameOverChallenge::HandleGameWin() {
  const std::string levelId = tileManager->gameData->LevelId();
  // The challenge is ended before the dialog opens, so the booking does not depend on how long the
  // player stays there.
  std::vector<RewardItemCfg> rewards = ChallengeDataManager::Instance().EndChallenge(levelId, /*isSuccess=*/true);
  GameBuryingPointManager::Instance().MTGetGameItem(rewards, EnumEntryGetGameItem::Challenge);
  // The id must split into theme, image and fragment; value() throws if it does not.
  const ChallengeLevelId level = SplitLevelIdToThemeImageFragmentId(levelId).value();
  co_await PopupMgr::Instance().WaitOpen<DialogChallengeGameWin>({ChallengePictureName(level.themeId, level.imgId)});
  PopupMgr::Instance().CleanPopUps();

  ToChallengeLobbySceneData lobby;
  lobby.SetLevelId(levelId);
  // The rewards are moved out last, after telemetry has read them.
  lobby.SuccessData = {.LevelRewards = std::move(rewards), .CollectionData = {{Const::LEVEL_FAKE_CHEST, 1}}};
  GoToScene::ToChallengeLobbyScene(std::move(lobby));
}

}  // namespace ZtGame
