/*
 * Decides what a level teaches at its start. A due tutorial takes the whole turn; otherwise the
 * level's new tile kinds are shown in sequence. Both ways share `onCompleteGuide`, which has the
 * tile tips check the game's progress if their manager exists.
 */
#include "game/play/guides/game_guide_manager.h"

#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/guides/guide_tasks.h"
#include "game/play/guides/new_game_tile_guide.h"
#include "game/play/hints/handle_tile_tip_manager.h"
#include "game/play/special/show_new_data_helper.h"
#include "game/play/window/game_window.h"

namespace ZtGame {

void GameGuidemanager::InitManager(GameWindow& window) {
  gameWindow = window;
  onCompleteGuide = [] {
    if (auto* tips = HandleTileTipManager::Existing()) tips->CheckGameProgress();
  };
  // The tasks are handed `onCompleteGuide` as they are built, so it must be set by now.
  InitTask();
}

void GameGuidemanager::InitTask() {
  guideTaskList.clear();
  // The order is the priority, since DueTask takes the first task that is due.
  guideTaskList.push_back(std::make_unique<GuidePlayTask>(onCompleteGuide));
  guideTaskList.push_back(std::make_unique<GuideStarTask>(onCompleteGuide));
  guideTaskList.push_back(std::make_unique<GuideSaveFishTask>(onCompleteGuide));
  guideTaskList.push_back(std::make_unique<GuideCollectTask>(onCompleteGuide));
}

GameGuideTask* GameGuidemanager::DueTask() const {
  const auto due = std::ranges::find_if(guideTaskList, [](const auto& task) { return task->IsNeedGuide(); });
  return due == guideTaskList.end() ? nullptr : due->get();
}

Task<> GameGuidemanager::CreateTileCompleteGuide() {
  if (GameGuideTask* task = DueTask()) co_return task->Guide();

  const TileItemManager& board = *gameWindow->tileManager;
  for (const Range kind : ShowNewDataHelper::IsHasNewGameTile(board.gameData->LevelId(), board.IsMapLevel())) {
    if (kind.IsEmpty()) continue;
    co_await PopupMgr::Instance().WaitOpen<NewGameTileGuide>({.RangeData = kind});
    // Recorded one kind at a time after its dialog, so leaving halfway does not mark the remaining
    // kinds as seen.
    UserCacheMgr::Instance().ShowNewItemDatasToPlayer(kind.Min, board.LevelId());
  }
  onCompleteGuide();
}

}  // namespace ZtGame
