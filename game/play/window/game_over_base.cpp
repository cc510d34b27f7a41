/*
 * Carries what the kinds of level share: a list of features that may add to a step or take it
 * over, the test for the win, and the announcement of the end. After a clear the features are
 * asked first, and the plain test on board and bar runs if none of them takes the step. EndGame
 * marks the game as over and posts the result as an event; booking and showing it is left to the
 * derived classes.
 */
#include "game/play/window/game_over_base.h"

#include "framework/events/zt_event_center.h"
#include "framework/ui/class_extension.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/result/challenge/dialog_collect_reward_tip.h"
#include "game/dialogs/result/dialog_game_fail.h"
#include "game/dialogs/result/dialog_game_fail_again.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

constexpr float kSlotMoveY = 130;
constexpr float kCollectBarX = 10;

}  // namespace

GameOverBase::GameOverBase(GameWindow& window, TileItemManager& tileItemManager)
    : gameWindow(window), tileManager(tileItemManager) {}

// Takes ownership. The order of adding counts: FeatureTakes stops at the first feature that
// answers true, while SlotMoveY asks the last one.
void GameOverBase::AddFeature(std::unique_ptr<IFeatures> feature) {
  feature->Init(*gameWindow, *tileManager);
  _features.push_back(std::move(feature));
}

float GameOverBase::SlotMoveY() { return _features.empty() ? kSlotMoveY : _features.back()->SlotMoveY(); }

void GameOverBase::AwakeInit() {
  for (const auto& feature : _features) feature->AwakeInit();
}

void GameOverBase::CreateSpecailTileItem() {
  for (const auto& feature : _features) feature->CreateSpecailTileItem();
}

void GameOverBase::GameProgressHandle() {
  if (FeatureTakes(&IFeatures::GameProgressHandle)) return;
  if (!tileManager->levelRemianTile.empty() || !tileManager->selectedTile.empty()) return;
  // The exchange lets the first call through and stops later ones, so that the win is not
  // announced twice.
  if (!std::exchange(gameWindow->bool_isSuccess, true)) GameSucess();
}

void GameOverBase::EndGame(GameResult result) {
  // The flag is set before the event goes out, so listeners find the game already marked as over.
  tileManager->bool_isGameOver = true;
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_GAME_GAMEOVER, result);
}

bool GameOverBase::OpenFailDialog(TileGameType gameType) {
  // The test reads the count before raising it. The first fail sees 0 and goes on to the revive
  // dialog; the second sees 1 and gets the other one.
  if (tileManager->failedCount++ > 0) {
    PopupMgr::Instance().Open<DialogGameFailAgain>({.TileType = gameType});
    return false;
  }
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_TRIGGER_REWARDAD_TO_LOAD);
  PopupMgr::Instance().Open<DialogGameFail>();
  return true;
}

void GameOverBase::InitCollectReward() {
  GameWindow& window = *gameWindow;
  HandleSpecialTileManager& special = *tileManager->handleSpecialTileManager;
  const bool collects = special.gameCollectEvent.has_value();
  // Switched in both directions, so a level without a collection hides the bar even if the scene
  // has it on.
  window.object_NormalUp->SetActive(collects);
  window.object_CollectReward->SetActive(collects);
  if (!collects) return;

  // Emptied first; UpdateCollectProgress then runs on a cleared bar.
  window.ima_CollectProgress->SetFillAmount(0);
  window.object_CollectLock->SetActive(false);
  window.tra_CollectGold->SetActive(true);
  special.UpdateRewardUI();
  special.UpdateCollectProgress();
  window.btn_collectTip->GetNode().SetActive(true);
  ClassExtension::SetAnchoredX(window.object_CollectReward, kCollectBarX);
  window.btn_collectTip->onClick.Connect(this, [] { PopupMgr::Instance().Open<DialogCollectRewardTip>(); });
}

}  // namespace ZtGame
