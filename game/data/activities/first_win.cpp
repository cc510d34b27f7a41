// ActivityDataManager: the reward for the first win of the day.

#include "framework/telemetry/mt_operation_manager.h"
#include "framework/util/utility.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/activities/activity_records.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/goods/reward_drop_package_data_manager.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

PFirstWinInNowDay& FirstWin() { return *ActivityRecords::All().mutable_firstwindata(); }

// The reward does not vary from day to day: only the table's first row is used, and null stands
// for an empty table.
const FirstDayRewardCfg* RewardRow() {
  const auto rows = TableRows<FirstDayRewardCfg>(Configs::FIRSTWIN_ONDAY);
  return rows.empty() ? nullptr : &rows.front();
}

// The never-set date falls on a 1 January, and must not pass for today's on New Year's Day.
bool WasGrantedToday() { return FirstWin().isinit() && Utility::IsInToday(FirstWin().gottime()); }

}  // namespace

void ActivityDataManager::UpdateFirstWinOnDay() {
  const FirstDayRewardCfg* row = RewardRow();
  // Only the first win of a day gets past this, since the gottime set below makes
  // WasGrantedToday() true for the rest of the day.
  if (!row || WasGrantedToday()) return;

  MTOperationManager::GetInstance().LogEvent(GameMTOperateType::FIRST_WIN_GOT);
  PFirstWinInNowDay& firstWin = FirstWin();
  firstWin.set_isinit(true);
  firstWin.set_configid(row->Id);
  firstWin.set_gottime(platform::Now().ToBinary());
  // This also replaces the status of an earlier day, so a reward left unclaimed then is not added
  // to today's.
  firstWin.set_status(STARTED);
  ActivityRecords::MarkChanged();
}

std::vector<RewardItemCfg> ActivityDataManager::ClaimFirstWinReward() {
  if (IsFirstWinFinishedInLife()) return {};
  // The status changes before the goods are given, so a second call returns an empty list.
  FirstWin().set_status(REWARDED);
  ActivityRecords::MarkChanged();
  MTOperationManager::GetInstance().LogEvent(GameMTOperateType::FIRST_WIN_OPEN);

  std::vector<RewardItemCfg> rewards;
  if (const FirstDayRewardCfg* row = RewardRow()) {
    RewardDropPackageDataManager::Instance().AddPackageToUser(row->DropIds, &rewards);
    GameBuryingPointManager::Instance().MTGetGameItem(rewards, EnumEntryGetGameItem::FirstWinReward);
  }
  return rewards;
}

bool ActivityDataManager::IsFirstWinFinishedInLife() const {
  // True means that there is nothing to claim: no win yet today, or the reward already taken.
  // Yesterday's reward lapses at the turn of the day, because WasGrantedToday() is then false.
  return !WasGrantedToday() || FirstWin().status() > STARTED;
}

}  // namespace ZtGame
