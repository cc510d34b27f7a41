// ActivityDataManager: the daily and weekly save-the-fish tasks.

#include <fmt/format.h>

#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/telemetry/mt_operation_manager.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/activities/activity_records.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/zt_event_type.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

using namespace ActivityRecords;
using TaskRows = std::vector<DailySaveFishTaskCfg>;

constexpr int kDailyTask = 1;
constexpr int kWeeklyChest = 2;

PDialySaveFish& Rescue() { return *All().mutable_dailysavefish(); }

// Returns copies, so a pointer found in the result of a call lives no longer than that result.
TaskRows RowsOfType(int taskType) {
  TaskRows rows;
  for (const DailySaveFishTaskCfg& row : TableRows<DailySaveFishTaskCfg>(Configs::ACTIVITY_SAVE_FISH_CFG)) {
    if (row.TaskType == taskType) rows.push_back(row);
  }
  return rows;
}

// Opens every task of the type anew and draws its reward, so that the dialog can show what a claim will give.
void DealTasks(int taskType, StatusList& statuses, GiftList& gifts) {
  statuses.Clear();
  gifts.Clear();
  for (const DailySaveFishTaskCfg& task : RowsOfType(taskType)) {
    std::vector<RewardItemCfg> rewards = ActivityDataManager::GetRandomRewardItemCfgs(task.RewardPool, task.RewardNum);
    // Only daily tasks add their fixed items to the drawn ones.
    if (taskType == kDailyTask) rewards.insert(rewards.end(), task.RigidReward.begin(), task.RigidReward.end());
    statuses.Add(PLAYING_UNSTART);
    AppendGift(gifts, task.Id - 1, rewards);
  }
}

// Adds to the week's hearts and opens at once each chest they now reach. Hearts are not spent:
// with chests at 10 and 20, going from 8 to 23 opens both. The caller has to call MarkChanged()
// afterwards.
void AddHearts(int count) {
  PDialySaveFish& rescue = Rescue();
  rescue.set_heartcount(rescue.heartcount() + count);
  const TaskRows chests = RowsOfType(kWeeklyChest);
  for (int i = 0; i < std::ssize(chests); ++i) {
    // A chest without a stored status counts as paid, so the write below stays within the list.
    const bool isClosed = StatusAt(rescue.weektaskstatus(), i, PLAYING_REWARDED) != PLAYING_REWARDED;
    if (!isClosed || rescue.heartcount() < chests[i].NeedCondition) continue;

    // Marked before the goods are added. Chests need no claim of their own and skip
    // PLAYING_FINISHED.
    rescue.set_weektaskstatus(i, PLAYING_REWARDED);
    LogEventHelper::LogEvent(fmt::format("dailytask_weenky_claim{}", i + 1));
    MTOperationManager::GetInstance().LogEvent(GameMTOperateType::CLAIMED_DAILY_SAVE_FISH_WEEK_REWARD, i + 1);
    const std::vector<RewardItemCfg> rewards = RewardsAt(rescue.weekrewards(), i);
    UserAssetMgrExd::AddItemsWithQuality(rewards);
    GameBuryingPointManager::Instance().MTGetGameItem(rewards, EnumEntryGetGameItem::SaveFishWeekTask);
  }
}

void DescribeDailyTasks(SaveFishUIData& view, const PDialySaveFish& rescue) {
  const TaskRows tasks = RowsOfType(kDailyTask);
  for (const DailySaveFishTaskCfg& task : tasks) {
    view.DailyTasksStatus.push_back(StatusAt(rescue.dailytaskstatus(), task.Id - 1, PLAYING_STARTED));
    // Capped at the goal, so 7 fish for a task of 5 show as 5 of 5.
    view.DailyTasksProgress.emplace_back(std::min(rescue.numberofsavingfishtoday(), task.NeedCondition),
                                         task.NeedCondition);
    view.DailyTasksRewards.push_back(RewardsAt(rescue.dailyrewards(), task.Id - 1));
  }
  GameMapDataManager& map = GameMapDataManager::Instance();
  view.DailyTasksFish = map.GetNextFishIdFromLevel(map.GetCurrentPlayingLevel(), static_cast<int>(tasks.size()));
}

void DescribeWeeklyChests(SaveFishUIData& view, const PDialySaveFish& rescue) {
  const TaskRows chests = RowsOfType(kWeeklyChest);
  // Starting at 1 keeps shareOf from dividing by zero when the table has no chests.
  int allHearts = 1;
  for (const DailySaveFishTaskCfg& chest : chests) allHearts = std::max(allHearts, chest.NeedCondition);
  const auto shareOf = [&](int hearts) { return static_cast<float>(hearts) / static_cast<float>(allHearts); };

  view.WeekTasksStatus = ToStatuses(rescue.weektaskstatus());
  view.WeekTasksProgress = shareOf(rescue.heartcount());
  view.WeekTasksHeartProgress = fmt::format("{}/{}", rescue.heartcount(), allHearts);
  for (int i = 0; i < std::ssize(chests); ++i) {
    // NeedCondition counts from the start of the week, but each chest shows only its own stretch,
    // so the rows must be in rising order. With chests at 10, 25 and 45 and 14 hearts, the second
    // shows 4/15; the third would have 14 - 25 = -11 and shows 0/20.
    const int from = i == 0 ? 0 : chests[i - 1].NeedCondition;
    const int needed = chests[i].NeedCondition - from;
    const int gathered = std::max(std::min(rescue.heartcount() - from, needed), 0);
    view.WeekTasksRewards.emplace_back(shareOf(chests[i].NeedCondition), RewardsAt(rescue.weekrewards(), i));
    view.WeekTasksShowProgress.push_back(fmt::format("{}/{}", gathered, needed));
  }
}

}  // namespace

void ActivityDataManager::UpdateDailySaveFishActivityData() {
  PDialySaveFish& rescue = Rescue();
  // The week is tested first, as a new week also begins a new day and has to deal the chests too.
  // A mere new day leaves hearts and chests alone and deals only the daily tasks.
  if (!rescue.isinit() || IsActivityRestartWithWeek(rescue.currenttime())) {
    StartCycle(rescue);
    DealTasks(kWeeklyChest, *rescue.mutable_weektaskstatus(), *rescue.mutable_weekrewards());
  } else if (!IsActivityRestartNewDay(rescue.currenttime(), 1)) {
    return;
  }
  // The date must move on each day. If it stayed at the start of the week, the new-day test would
  // pass on each call from the second day on and wipe the tasks again.
  rescue.set_currenttime(platform::Now().ToBinary());
  rescue.set_numberofsavingfishtoday(0);
  DealTasks(kDailyTask, *rescue.mutable_dailytaskstatus(), *rescue.mutable_dailyrewards());
  MarkChanged();
}

void ActivityDataManager::CountSavedFish(int levelId) {
  PDialySaveFish& rescue = Rescue();
  const MapGameLevelConfig* level = GameMapDataManager::Instance().GetMapGameLevelConfig(levelId);
  if (!rescue.isinit() || !level || level->GameType != static_cast<int>(EnumGameFeature::SaveFish)) return;
  // Repeat plays of a level add nothing to the day's count.
  if (UserCacheMgr::Instance().GetPlayingTimeWithLevelId(levelId) > 1) return;

  rescue.set_numberofsavingfishtoday(rescue.numberofsavingfishtoday() + 1);
  for (const DailySaveFishTaskCfg& task : RowsOfType(kDailyTask)) {
    // A task already finished or claimed is left alone, so a claimed one cannot become claimable
    // again. One more fish can finish several tasks.
    const bool isOpen = StatusAt(rescue.dailytaskstatus(), task.Id - 1, PLAYING_FINISHED) < PLAYING_FINISHED;
    if (!isOpen || rescue.numberofsavingfishtoday() < task.NeedCondition) continue;
    rescue.set_dailytaskstatus(task.Id - 1, PLAYING_FINISHED);
    LogEventHelper::LogEvent(fmt::format("dailytask_finished_{}", task.Id));
    MTOperationManager::GetInstance().LogEvent(GameMTOperateType::FINISH_DAILY_SAVE_FISH, task.Id);
  }
  MarkChanged();
}

void ActivityDataManager::OnTakeDailyTaskReward(int taskId) {
  PDialySaveFish& rescue = Rescue();
  // taskId counts from 0, while the table and the logs count from 1. Only a finished task passes,
  // which shuts out open and already claimed ones as well as ids without a status.
  if (!rescue.isinit() || StatusAt(rescue.dailytaskstatus(), taskId, PLAYING_UNSTART) != PLAYING_FINISHED) return;
  LogEventHelper::LogEvent(fmt::format("dailytask_claim_{}", taskId + 1));
  MTOperationManager::GetInstance().LogEvent(GameMTOperateType::CLAIM_DAILY_SAVE_FISH, taskId + 1);
  // The found pointer is only tested, because the rows it points into are gone after this
  // condition.
  if (!FindBy(RowsOfType(kDailyTask), &DailySaveFishTaskCfg::Id, taskId + 1)) return;

  const std::vector<RewardItemCfg> rewards = RewardsAt(rescue.dailyrewards(), taskId);
  GameBuryingPointManager::Instance().MTGetGameItem(rewards, EnumEntryGetGameItem::SaveFishDailyTask);
  for (const RewardItemCfg& reward : rewards) {
    // Hearts are handed out like goods but belong to the weekly chests, so they go to AddHearts,
    // which may pay a chest within this claim.
    if (reward.GoodsId == GoodsIDs::SaveFishActivityFlag) {
      AddHearts(reward.Num);
    } else {
      UserAssetMgrExd::AddItemWithQuality(reward.GoodsId, reward.Num);
    }
  }
  rescue.set_dailytaskstatus(taskId, PLAYING_REWARDED);
  MarkChanged();
  UserCacheMgr::Instance().MustSaveCacheSoon();
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_SAVE_FISH_UI_DATA);
}

SaveFishUIData ActivityDataManager::GetSaveFishActivityUIData() const {
  const PDialySaveFish& rescue = Rescue();
  if (!rescue.isinit()) return {};
  SaveFishUIData view{.EndOfTheDay = GetEndUpdateTime(rescue.currenttime(), 1), .EndOfTheWeek = GetEndOfWeek()};
  DescribeDailyTasks(view, rescue);
  DescribeWeeklyChests(view, rescue);
  return view;
}

bool ActivityDataManager::IsSaveFishActivityFinishedInLife() const {
  const StatusList& chests = Rescue().weektaskstatus();
  // The last chest alone decides; daily tasks do not matter. With no chests the index is -1 and
  // the fallback counts as finished.
  return !Rescue().isinit() || StatusAt(chests, chests.size() - 1, PLAYING_REWARDED) == PLAYING_REWARDED;
}

}  // namespace ZtGame
