/*
 * Holds the checks and steps that the panels combine to change the running level. The Require
 * functions throw and change nothing, so they belong ahead of SwitchLevel, SetFillSeed and
 * RebuildBoard, which write straight into the window's live state.
 */
#include "tools/panels/panel_support.h"

#include "game/data/map/game_map_data_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/window/game_window.h"

namespace ZtGame {

// Clears the label first, so an earlier refusal does not outlast a later success. Exceptions other
// than PanelError pass through to the caller.
void ShowOutcome(Text& message, const Action& action) {
  message.SetText("");
  try {
    action();
  } catch (const PanelError& refusal) {
    message.SetText(refusal.what());
  }
}

void RequireLevelFits(const GameWindow& window, int levelId) {
  if (!GameMapDataManager::Instance().GetMapGameLevelConfig(levelId)) {
    throw PanelError(fmt::format("没有找到关卡{}的配置", levelId));
  }
  // The level already in play passes even in a challenge or save-the-fish scene, since rebuilding
  // it needs no change of scene.
  if (window.tileManager->gameData->LevelId() != std::to_string(levelId)) RequirePlainLevel(window);
}

void RequirePlainLevel(const GameWindow& window) {
  if (!window.tileManager->IsMapLevel() || window.object_FishUp->IsActiveSelf()) {
    throw PanelError("请在普通关卡中使用此功能");
  }
}

// The level must have a config row, because the result of the lookup is dereferenced unchecked;
// RequireLevelFits establishes that.
void SwitchLevel(GameWindow& window, int levelId) {
  IGameSceneData& level = *window.tileManager->gameData;
  level.SetLevelId(std::to_string(levelId));
  level.GameFeature =
      static_cast<EnumGameFeature>(GameMapDataManager::Instance().GetMapGameLevelConfig(levelId)->GameType);
}

void SetFillSeed(GameWindow& window, int seed) {
  LevelDealer& dealer = window.tileManager->dealer;
  dealer.handleTileFillData.int_randomSeed = dealer.handleTileFillDataNew.int_randomSeed = seed;
}

void DropBoard(GameWindow& window) {
  TileItemManager& board = *window.tileManager;
  window.UpdateTileParPos(TileItemManager::kTileParStartY);
  window.bool_isSuccess = false;
  window.textpro_Level_No->SetText(board.gameData->LevelId());
  board.CloseSlotScaleTip(true);
  board.pTileMap.reset();
}

void RebuildBoard(GameWindow& window) {
  DropBoard(window);
  if (!window.CreateTile()) throw PanelError("无法生成棋盘，请查看日志");
}

}  // namespace ZtGame
