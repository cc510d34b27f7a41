/*
 * Adds two developer screens that open the weekly dialog on prepared progress. The progress is
 * changed when a screen is opened, not when it is registered, and the snapshot for the dialog is
 * taken after that.
 */
#include "game/lobby/activities/save_fish/save_fish_week_screens.h"

#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/activities/activity_records.h"
#include "game/lobby/activities/save_fish/dialog_save_fish_week_activity.h"

namespace ZtGame {
namespace {

// The first two save-the-fish levels.
constexpr int kFishLevels[] = {8, 17};

// Leaves two daily tasks to claim, on a day on which no fish has been saved yet.
void SaveTwoFish(int heartsHeld, int chestsOpened) {
  DevProgress::SkipToLevel(kFishLevels[1] + 1);
  PDialySaveFish& rescue = *ActivityRecords::All().mutable_dailysavefish();
  // Once fish have been saved today, nothing below runs, so opening a screen again adds no further
  // wins, hearts or opened chests.
  if (rescue.numberofsavingfishtoday() > 0) return;
  for (const int level : kFishLevels) ActivityDataManager::Instance().OnGameWin(level);
  // Raises the hearts but does not lower them: with 20 held, asking for 17 leaves 20.
  rescue.set_heartcount(std::max(rescue.heartcount(), heartsHeld));
  for (int chest = 0; chest < chestsOpened; ++chest) rescue.set_weektaskstatus(chest, PLAYING_REWARDED);
}

void AddScreen(std::string name, int heartsHeld, int chestsOpened) {
  DevScreens::Instance().Add(std::move(name), [=] {
    SaveTwoFish(heartsHeld, chestsOpened);
    PopupMgr::Instance().Open<DialogSaveFishWeekActivity>(ActivityDataManager::Instance().GetSaveFishActivityUIData());
  });
}

}  // namespace

void RegisterSaveFishWeekScreens() {
  AddScreen("save-fish-week", 2, 0);
  AddScreen("save-fish-week-chest", 17, 2);
}

}  // namespace ZtGame
