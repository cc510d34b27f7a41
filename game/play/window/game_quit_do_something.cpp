/*
 * When the application quits, settles the run that is still on the board: a map level that was far
 * enough along goes into the play statistics as failed, then telemetry hears of the quit.
 */
#include "game/play/window/game_quit_do_something.h"

#include "game/levelgen/game_battle_persistent_data_helper.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/play/board/tile_item_manager.h"

namespace ZtGame {
namespace {

// Whoever quits before this much of the level has not lost it.
constexpr float kProgressOfALoss = 0.5f;

}  // namespace

void GameQuitDoSomething::OnQuit() {
  BookLoss();
  GameBuryingPointManager& telemetry = GameBuryingPointManager::Instance();
  if (gameType == TileGameType::Normal) {
    telemetry.MTFirstGameResultDo(gameType, gameFeature, IntLevelId, /*isQuit=*/true, /*isSuccess=*/false, FillId);
  } else {
    telemetry.MTFirstChallengeGameResultDo(gameType, StringLevelId, FillId, /*isQuit=*/true, /*isSuccess=*/false);
  }
}

void GameQuitDoSomething::BookLoss() {
  const TileItemManager* board = TileItemManager::Existing();
  if (!board || !board->gameData) return;
  IntLevelId = board->LevelId();
  // GameWindow::InitPage sets the result to Failed at the start, so a run in progress passes this
  // test.
  if (IntLevelId <= 0 || !board->IsMapLevel() || isResultBooked || board->gameResult != GameResult::Failed) return;
  // A progress of exactly 0.5 is not booked, 0.6 is.
  if (const float progress = board->CalculateTotalProgress(); progress > kProgressOfALoss) {
    GameBattlePersistentDataHelper::Instance().UpdateGameResult(IntLevelId, /*success=*/false, progress);
  }
}

}  // namespace ZtGame
