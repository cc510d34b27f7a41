/*
 * Makes components of the activities known to the registry and adds named developer screens that
 * open the activities. A screen may carry a Prepare step that first brings the player's progress
 * to where the activity has something to show; the others open on the progress as it stands.
 */
#include "game/lobby/activities/module.h"

#include "engine/templates/component_registry.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/lobby/activities/card_flip/flop_activity_view.h"
#include "game/lobby/activities/card_flip/flop_game_node_view.h"
#include "game/lobby/activities/card_flip/flop_lobby.h"
#include "game/lobby/activities/daily_bonus/dialog_dialy_bonus_activity.h"
#include "game/lobby/activities/save_fish/save_fish_week_screens.h"

namespace ZtGame {
namespace {

void Unlock(EnumActivityName activity) {
  // The activity must have a row in the configuration, whose UnlockCondition serves as the level
  // to skip to.
  DevProgress::SkipToLevel(ActivityDataManager::FindActivityConfig(activity)->UnlockCondition);
}

// Wins of challenge levels earn the day's tickets without moving the player along the map.
void EarnEveryTicket() {
  constexpr int kChallengeLevel = -1;
  Unlock(EnumActivityName::Fanfan);
  const ActivityMainCfgItem& row = *ActivityDataManager::FindActivityConfig(EnumActivityName::Fanfan);
  // A ticket takes LevelStep wins: with 3 wins a ticket and 5 tickets, the loop reports 15 wins.
  for (int win = 0; win < row.LevelStep * row.LimitedTimes; ++win) {
    ActivityDataManager::Instance().OnGameWin(kChallengeLevel);
  }
}

void OpenCardFlip() { PopupMgr::Instance().Open<FlopActivityView>(); }

}  // namespace

void RegisterActivities() {
  ComponentRegistry::Instance().Add<FlopGameNodeView, DialogFanFanActivity, FlopLobby>();
  DevScreens& screens = DevScreens::Instance();
  screens.Add({.Name = "daily-bonus",
               .Prepare = [] { Unlock(EnumActivityName::DailyBouns); },
               .Open = [] { PopupMgr::Instance().Open<DialogDialyBonusActivity>(); }});
  screens.Add({.Name = "card-flip", .Prepare = EarnEveryTicket, .Open = OpenCardFlip});
  // Opens the same popup as card-flip but has no Prepare step, so nothing is unlocked or earned
  // for it.
  screens.Add("card-flip-no-tickets", OpenCardFlip);
  screens.Add("card-flip-rules", [] { PopupMgr::Instance().Open<DialogFanFanActivity>(); });
  screens.Add("card-flip-lobby", [] { GoToScene::ToFlopLobbyScene({}); });
  RegisterSaveFishWeekScreens();
}

}  // namespace ZtGame
