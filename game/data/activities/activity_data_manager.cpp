/*
 * Decides from the activity table which activities are open, unlocked and shown, and passes
 * renewals on to each activity's own update. Init makes one such pass and then listens for events;
 * a won level makes another pass before the win itself is counted. Rows are matched to activities
 * through NameOf, on which lookups, icons and renewals all depend. Nothing is cached here: each
 * answer is worked out from the table, the clock and the user cache.
 */
#include "game/data/activities/activity_data_manager.h"

#include <algorithm>
#include <array>

#include "framework/events/zt_event_center.h"
#include "framework/util/utility.h"
#include "game/data/calendar.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/goods/promoted_remove_ad.h"
#include "game/data/goods/weighted_draw.h"
#include "game/data/map/feature_data_manager.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/prelude.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

using platform::DateTime;

struct ActivityKey {
  EnumActivityName name;
  std::string_view key;
};

// An activity's key in the activity table is the name of its own table.
constexpr std::array<ActivityKey, 7> ActivityNameDict{{
    {EnumActivityName::Fanfan, Configs::ACTIVITY_FANFAN_CFG},
    {EnumActivityName::DailyBouns, Configs::ACTIVITY_DIALYBOUNS_CFG},
    {EnumActivityName::SaveFish, Configs::ACTIVITY_SAVE_FISH_CFG},
    {EnumActivityName::JungleTreasure, Configs::ACTIVITY_JUNGLE_TREASURE},
    {EnumActivityName::AdRemovePromoted, Configs::ACTIVITY_PROMOTION_SHOP},
    {EnumActivityName::FirstWinReward, Configs::FIRSTWIN_ONDAY},
    {EnumActivityName::LoginFb, Configs::ACTIVITY_FB},
}};

std::span<const ActivityMainCfgItem> Activities() { return TableRows<ActivityMainCfgItem>(Configs::ACTIVITY_MAIN_CFG); }

// A row whose key is not in the dictionary becomes None, which gets neither a renewal nor an icon.
// In the same way, an enum value without a dictionary entry, such as PetHatching, is never found
// in the table.
EnumActivityName NameOf(const ActivityMainCfgItem& row) {
  const ActivityKey* entry = FindBy(ActivityNameDict, &ActivityKey::key, row.Activity);
  return entry ? entry->name : EnumActivityName::None;
}

int CurrentLevel() { return UserCacheMgr::Instance().GetCurrentLevel(); }

// Tests the level for showing, not the one for unlocking, so an icon can appear while still
// locked. With ShowCondition 5 and UnlockCondition 10, a player at level 7 sees it with IsUnlock
// false and RequireLevel 10.
bool IsShown(const ActivityMainCfgItem& row) {
  return ActivityDataManager::IsInLife(row.Life) && CurrentLevel() >= row.ShowCondition &&
         !FeatureDataManager::Instance().IsInChangeDeivceStrictTime(row.Activity);
}

std::optional<ActivityNodeUIData> NodeOf(const ActivityMainCfgItem& row) {
  ActivityNodeUIData node{.IsUnlock = CurrentLevel() >= row.UnlockCondition, .RequireLevel = row.UnlockCondition};
  switch (NameOf(row)) {
    case EnumActivityName::AdRemovePromoted:
      node.IsFinishedInLife = OwnsNoAds();
      node.IsIniting = IsRemoveAdOnSale();
      return node;
    case EnumActivityName::LoginFb: node.IsFinishedInLife = !UserCacheMgr::Instance().UserFbId().empty(); return node;
    // No value, rather than a blank node, makes GetActivityNodesData leave the row out.
    default: return std::nullopt;
  }
}

}  // namespace

void ActivityDataManager::Init() {
  CheckToCreateOrUpdateActivityData(0);
  // Makes a repeated Init harmless: without the removal each handler would be registered again,
  // and one won level would be counted twice.
  UnRegisterEventListener();
  RegisterEventListener();
}

void ActivityDataManager::RegisterEventListener() {
  using enum ZtEventType;
  using Self = ActivityDataManager;
  ZtEventCenter& events = ZtEventCenter::Instance();
  events.AddListener(E_NOTIFY_FINISHED_GAME_LEVEL, this, &Self::OnGameWin);
  events.AddListener(E_NOTIFY_DAILY_BONUS_WATCH_AD, this, &Self::OnDailyBonusWatchAd);
  events.AddListener(E_NOTIFY_DAILY_BONUS_TAKE_REWARD, this, &Self::OnDailyBonusTakeReward);
  events.AddListener(E_NOTIFY_FLOP_TAKE_REWARD, this, &Self::OnFlopTakeRewardFromEvent);
  events.AddListener(E_NOTIFY_FLOP_GAME_RESULT, this, &Self::OnFlopGameOverToConsumeHeart);
  events.AddListener(E_NOTIFY_SAVE_FISH_ACTIVITY_TAKE_DAILY_TASK_REWARD, this, &Self::OnTakeDailyTaskReward);
}

void ActivityDataManager::UnRegisterEventListener() { ZtEventCenter::Instance().RemoveListeners(this); }

void ActivityDataManager::CheckToCreateOrUpdateActivityData(int passedLevelId) {
  for (const ActivityMainCfgItem& row : Activities()) {
    // A locked activity gets no record, even if its icon is already shown. Its record is created
    // by the first pass after the player reaches UnlockCondition.
    if (!IsInLife(row.Life) || CurrentLevel() < row.UnlockCondition) continue;
    switch (NameOf(row)) {
      case EnumActivityName::DailyBouns: UpdateDailyBonusData(row.Refresh, row.LimitedTimes); break;
      case EnumActivityName::Fanfan: UpdateFlopActivityData(row.Refresh, row.LimitedTimes); break;
      case EnumActivityName::SaveFish: UpdateDailySaveFishActivityData(); break;
      case EnumActivityName::JungleTreasure: UpdateJungleTreasureActivityData(); break;
      case EnumActivityName::FirstWinReward:
        // Level 0 from start-up and -1 from a challenge level both fail the first test, so neither
        // is looked up in the map data nor earns this reward.
        if (passedLevelId >= 1 && GameMapDataManager::Instance().IsFirstWinInNowDay(passedLevelId))
          UpdateFirstWinOnDay();
        break;
      default: break;
    }
  }
}

void ActivityDataManager::OnGameWin(int levelId) {
  // Has to come before the two counts, so that the win goes into the current cycle. Afterwards, a
  // renewal that empties a record would wipe out what the win had just added.
  CheckToCreateOrUpdateActivityData(levelId);
  CountSavedFish(levelId);
  EarnFlopChance();
}

const ActivityMainCfgItem* ActivityDataManager::FindActivityConfig(EnumActivityName name) {
  // None needs its own answer because NameOf also gives None for unknown keys; without the check,
  // the search would return the first row with such a key.
  return name == EnumActivityName::None ? nullptr : FindBy(Activities(), NameOf, name);
}

bool ActivityDataManager::IsInLife(const LifeTimeRange& life) {
  // Life is in Unix seconds with both ends included: a range from 100 to 200 is open at 200 and
  // over at 201. The cycle methods further down take binary dates, so the two kinds of time must
  // not be mixed.
  const int64_t now = platform::TheClock().UtcNow().ToUnixSeconds();
  return life.StartDate <= now && now <= life.EndDate;
}

bool ActivityDataManager::IsActivityUnlocked(EnumActivityName name, int* unlockRequired) const {
  const ActivityMainCfgItem* row = FindActivityConfig(name);
  const bool isOpen = row && IsInLife(row->Life);
  // Written even when the result is false, so a caller can name the level still needed. At level 4
  // with UnlockCondition 8, the result is false and the output 8; for a closed activity it is
  // false and 0.
  if (unlockRequired) *unlockRequired = isOpen ? row->UnlockCondition : 0;
  return isOpen && CurrentLevel() >= row->UnlockCondition;
}

ActivityDataManager::NodesData ActivityDataManager::GetActivityNodesData(EnumActivityName needActivityName) const {
  NodesData nodes;
  for (const ActivityMainCfgItem& row : Activities()) {
    const EnumActivityName name = NameOf(row);
    const bool isAskedFor = needActivityName == EnumActivityName::None || name == needActivityName;
    if (!isAskedFor || !IsShown(row)) continue;
    if (const auto node = NodeOf(row)) nodes.emplace_back(name, *node);
  }
  // The sort is not stable, so activities with the same level may come out in either order.
  std::ranges::sort(nodes, std::greater(), [](const auto& entry) { return entry.second.RequireLevel; });
  return nodes;
}

std::optional<ActivityNodeUIData> ActivityDataManager::FindActivityNodeData(EnumActivityName name) const {
  const ActivityMainCfgItem* row = FindActivityConfig(name);
  // Uses the same two steps as the list, so a single lookup and the list agree on whether an
  // activity has an icon.
  return row && IsShown(*row) ? NodeOf(*row) : std::nullopt;
}

bool ActivityDataManager::ActivityCanCollect(std::span<const EnumActivityName> names) const {
  return std::ranges::any_of(names, [this](EnumActivityName name) {
    const auto node = FindActivityNodeData(name);
    return node && node->HasRedDot;
  });
}

EnumActivityName ActivityDataManager::CanPlayActivityForGameWinDialog() const {
  for (const auto& [name, node] : GetActivityNodesData()) {
    if (node.HasRedDot) return name;
  }
  return EnumActivityName::None;
}

bool ActivityDataManager::IsPromotionRemoveAdActivityFinishedInLife() const {
  // An offer that is not on sale counts as finished too, not only one already bought.
  return !IsRemoveAdOnSale() || OwnsNoAds();
}

std::vector<RewardItemCfg> ActivityDataManager::GetRandomRewardItemCfgs(std::span<const ItemWeight> pool,
                                                                        int needCount) {
  std::vector<RewardItemCfg> rewards;
  // A needCount of zero or less gives an empty list.
  for (int i = 0; i < needCount; ++i) {
    const ItemWeight* drawn = DrawByWeight(pool);
    // When nothing can be drawn the loop ends early, so the units returned may add up to less than
    // needCount.
    if (!drawn) break;
    // Merges repeats: draws of goods 5, 8 and 5 give two of 5 followed by one of 8. The pointer is
    // used at once and not kept, since a later push_back may move the elements.
    if (RewardItemCfg* reward = FindBy(rewards, &RewardItemCfg::GoodsId, drawn->GoodsId)) {
      ++reward->Num;
    } else {
      rewards.push_back({drawn->GoodsId, 1});
    }
  }
  return rewards;
}

int64_t ActivityDataManager::GetEndUpdateTime(int64_t datestamp, int refresh) {
  return Calendar::EndOfCycle(DateTime::FromBinary(datestamp), refresh).ToBinary();
}

int ActivityDataManager::GetEndOfWeek() { return Calendar::DaysLeftInWeek(platform::Now()); }

// Counts calendar days, not spans of 24 hours: with stepDay 1, a record made at 23:50 is due ten
// minutes later. The midnight itself already belongs to the new cycle.
bool ActivityDataManager::IsActivityRestartNewDay(int64_t time, int stepDay) {
  return platform::Now() >= Calendar::EndOfCycle(DateTime::FromBinary(time), stepDay);
}

// Tests for a different week rather than a later one, so a stored time from the week after now
// also counts as a restart.
bool ActivityDataManager::IsActivityRestartWithWeek(int64_t currenTime) {
  return Utility::GetWeekIndexOfYearFromNow(platform::Now()) !=
         Utility::GetWeekIndexOfYearFromNow(DateTime::FromBinary(currenTime));
}

}  // namespace ZtGame
