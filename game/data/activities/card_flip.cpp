// ActivityDataManager: the card flip.

#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/telemetry/mt_operation_manager.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/activities/activity_records.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

using namespace ActivityRecords;

PFanFanActivity& Flip() { return *All().mutable_fanfanactivity(); }

std::span<const ActivityFanFanItem> WinRows() { return TableRows<ActivityFanFanItem>(Configs::ACTIVITY_FANFAN_CFG); }

int GamesPlayed() { return CountReached(Flip().rewardstatus(), PLAYING_FINISHED); }
int GamesWon() { return CountReached(Flip().rewardstatus(), PLAYING_REWARDED); }

}  // namespace

void ActivityDataManager::UpdateFlopActivityData(int refreshTime, int limitedTime) {
  PFanFanActivity& flip = Flip();
  // A record that is set up and still within its refresh period is left alone, so repeated calls
  // cost no progress.
  if (flip.isinit() && !IsActivityRestartNewDay(flip.currenttime(), refreshTime)) return;
  StartCycle(flip);
  for (int i = 0; i < limitedTime; ++i) flip.add_rewardstatus(PLAYING_UNSTART);
}

void ActivityDataManager::EarnFlopChance() {
  PFanFanActivity& flip = Flip();
  const ActivityMainCfgItem* config = FindActivityConfig(EnumActivityName::Fanfan);
  // Here quality counts the chances earned and stops at LimitedTimes, after which further calls no
  // longer count.
  if (!flip.isinit() || !config || flip.quality() >= config->LimitedTimes) return;

  MarkChanged();
  // With a LevelStep of 3, two calls only raise winlevels to 2; the third sets it back to 0 and
  // grants a chance. MarkChanged comes before the early return so that the partial count is kept
  // too.
  flip.set_winlevels(flip.winlevels() + 1);
  if (flip.winlevels() < config->LevelStep) return;
  flip.set_winlevels(0);
  flip.set_quality(flip.quality() + 1);
  flip.set_heartcount(flip.heartcount() + 1);
  if (flip.quality() == config->LimitedTimes) {
    MTOperationManager::GetInstance().LogEvent(GameMTOperateType::HAPPYFANFAN_GAME_COUNT);
    LogEventHelper::LogEvent("flop_chance");
  }
}

void ActivityDataManager::OnFlopGameOverToConsumeHeart(bool isWin) {
  PFanFanActivity& flip = Flip();
  // With no chance left the result is that of a retry, and replaces the last one unless that was already paid.
  const int chance = std::min(GamesPlayed(), flip.heartcount() - 1);
  // Chances are not taken off heartcount: the games already played tell how many are used. With 3
  // hearts and 2 games played the slot is min(2, 2) = 2, a new game; with 2 hearts and 2 played it
  // is 1, the last game again. Without hearts it is -1, for which the fallback PLAYING_REWARDED
  // ends the call.
  if (!flip.isinit() || StatusAt(flip.rewardstatus(), chance, PLAYING_REWARDED) == PLAYING_REWARDED) return;

  flip.set_rewardstatus(chance, isWin ? PLAYING_REWARDED : PLAYING_FINISHED);
  // The status has to be written first, because OnFlopTakeReward picks the row by GamesWon(),
  // which must already count this win: the first win looks for Id 1.
  if (isWin) OnFlopTakeReward();
  MarkChanged();
  UserCacheMgr::Instance().MustSaveCacheSoon();
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_FLOP_USE_TICKET);
}

void ActivityDataManager::OnFlopTakeReward() {
  const ActivityFanFanItem* row = FindBy(WinRows(), &ActivityFanFanItem::Id, GamesWon());
  if (!Flip().isinit() || !row) return;

  const std::vector<RewardItemCfg> rewards = GetRandomRewardItemCfgs(row->RewardPool, row->RewardNum);
  AppendGift(*Flip().mutable_rewards(), row->Id, rewards);
  MarkChanged();
  UserAssetMgrExd::AddItemsWithQuality(rewards);
  GameBuryingPointManager::Instance().MTGetGameItem(rewards, EnumEntryGetGameItem::HappyFanFan);
  LogEventHelper::LogEvent("flop_win");
}

FanFanUIData ActivityDataManager::GetFlopActivityUIData() const {
  const PFanFanActivity& flip = Flip();
  FanFanUIData view{.Quality = flip.quality(), .HeartCount = flip.heartcount()};
  if (const ActivityMainCfgItem* config = FindActivityConfig(EnumActivityName::Fanfan)) {
    view.EndDate = GetEndUpdateTime(flip.currenttime(), config->Refresh);
    view.LimitedQuality = config->LimitedTimes;
  }
  std::span<const ActivityFanFanItem> rows = WinRows();
  for (int i = 0; i < std::ssize(rows); ++i) {
    view.RewardCounts.push_back(rows[i].RewardNum);
    view.RewardStatus.push_back(StatusAt(flip.rewardstatus(), i, PLAYING_UNSTART));
    // Gifts are found by Id, i + 1 for row i, so the table's Ids have to run from 1 in row order.
    // A row not yet won gets an empty list, which keeps the lists the same length.
    const PRewardItems* gift = FindBy(flip.rewards(), &PRewardItems::giftindex, i + 1);
    view.RewardIds.push_back(gift ? ToRewards(*gift) : std::vector<RewardItemCfg>());
  }

  view.IsUnlock = IsActivityUnlocked(EnumActivityName::Fanfan, &view.RequiredLevel);
  if (!view.IsUnlock) return view;
  view.RequiredLevel = 0;
  view.PlayTime = GamesWon();
  // After n wins rows[n] is the game to play, and its Id n + 1 is what the next win pays. Once all
  // rows are won, Cards and Percent keep their defaults.
  if (view.PlayTime < std::ssize(rows)) {
    view.Cards = rows[view.PlayTime].Cards;
    view.Percent = rows[view.PlayTime].Percent;
  }
  return view;
}

bool ActivityDataManager::IsFlopActivityFinishedInLife() const {
  const ActivityMainCfgItem* config = FindActivityConfig(EnumActivityName::Fanfan);
  // Lost games count as played too, so this can be true while the last lost game may still be
  // retried.
  return !Flip().isinit() || !config || GamesPlayed() >= config->LimitedTimes;
}

}  // namespace ZtGame
