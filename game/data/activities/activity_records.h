/*
 * Reads and writes the activities' stored records in the user cache. All hands out the live data,
 * the list helpers convert it for the screens, and StartCycle resets one record. Writing through
 * All or AppendGift does not call MarkChanged, which is left to the caller.
 */
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "game/data/config/reward_config.h"
#include "game/data/goods/adapter_reward_item_cfg.h"
#include "game/data/user/user_cache_mgr.h"
#include "platform/clock.h"

// Small helpers over the activities' stored records.
namespace ZtGame::ActivityRecords {

using StatusList = google::protobuf::RepeatedField<int>;
using GiftList = google::protobuf::RepeatedPtrField<PRewardItems>;

inline PActivityData& All() { return UserCacheMgr::Instance().ActivityCachedData(); }
inline void MarkChanged() { UserCacheMgr::Instance().SaveCache(); }

// The entries that have come at least as far as `status`.
inline int CountReached(const StatusList& statuses, EnumPlayingStatus status) {
  // Relies on the status values rising with progress: for entries 0, 1, 2, 2 and status 1 the
  // result is 3. A new status must be numbered to fit that order.
  return static_cast<int>(std::count_if(statuses.begin(), statuses.end(), [&](int entry) { return entry >= status; }));
}

inline EnumPlayingStatus StatusAt(const StatusList& statuses, int index, EnumPlayingStatus whenMissing) {
  // Checked here because a repeated field does no bounds handling of its own that callers could
  // rely on. The caller chooses what a missing entry means.
  return index >= 0 && index < statuses.size() ? static_cast<EnumPlayingStatus>(statuses[index]) : whenMissing;
}

inline std::vector<EnumPlayingStatus> ToStatuses(const StatusList& statuses) {
  std::vector<EnumPlayingStatus> copy;
  for (const int status : statuses) copy.push_back(static_cast<EnumPlayingStatus>(status));
  return copy;
}

inline std::vector<RewardItemCfg> ToRewards(const PRewardItems& gift) {
  return AdapterRewardItemCfg::Adapter(
      gift.rewards(), [](RewardItemCfg& reward, const PRewardItem& item) { reward = {item.id(), item.num()}; });
}

// Empty for an index outside the list.
inline std::vector<RewardItemCfg> RewardsAt(const GiftList& gifts, int index) {
  return index >= 0 && index < gifts.size() ? ToRewards(gifts[index]) : std::vector<RewardItemCfg>();
}

inline void AppendGift(GiftList& gifts, int giftIndex, std::span<const RewardItemCfg> rewards) {
  PRewardItems& gift = *gifts.Add();
  // The index is stored as given and need not match the gift's place in the list, which is what
  // RewardsAt goes by.
  gift.set_giftindex(giftIndex);
  for (const RewardItemCfg& reward : rewards) {
    PRewardItem& item = *gift.add_rewards();
    item.set_id(reward.GoodsId);
    item.set_num(reward.Num);
  }
}

// Empties an activity's record for a cycle that starts now.
template <class Record>
void StartCycle(Record& record) {
  // Clear comes first, as it would also wipe the two fields set below. The time is a binary date,
  // the form that the restart checks of ActivityDataManager expect.
  record.Clear();
  record.set_isinit(true);
  record.set_currenttime(platform::Now().ToBinary());
  MarkChanged();
}

}  // namespace ZtGame::ActivityRecords
