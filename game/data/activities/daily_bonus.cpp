// ActivityDataManager: the daily bonus.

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
#include "game/data/zt_event_type.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

using namespace ActivityRecords;

// Stored in giftgetway in place of a way. Direct claims are 0 and the multipliers of ads 1 or
// more, so the three cases never overlap.
constexpr int kNotClaimed = -1;
constexpr int kClaimedDirectly = 0;

PNewDailyBonusActivity& Bonus() { return *All().mutable_newdailybonus(); }

std::span<const ActivityDailyBonusCfgItem> GiftRows() {
  return TableRows<ActivityDailyBonusCfgItem>(Configs::ACTIVITY_DIALYBOUNS_CFG);
}

// Counted from 0.
int NextGift() { return CountReached(Bonus().rewardstatus(), PLAYING_REWARDED); }

// The gift's row; null unless the record holds the gift and it is still to be claimed.
const ActivityDailyBonusCfgItem* ClaimableRow(int gift) {
  const PNewDailyBonusActivity& bonus = Bonus();
  const bool isStored = bonus.isinit() && gift < bonus.rewards_size() && gift < bonus.giftgetway_size();
  if (!isStored || StatusAt(bonus.rewardstatus(), gift, PLAYING_REWARDED) == PLAYING_REWARDED) return nullptr;
  return FindBy(GiftRows(), &ActivityDailyBonusCfgItem::Id, gift + 1);
}

// The way is kClaimedDirectly or the multiplier of an ad.
void Claim(int gift, int way) {
  PNewDailyBonusActivity& bonus = Bonus();
  // Only the first gift stamps the time, since GetDailyBonusUIData counts the wait of the later
  // gifts from it.
  if (gift == 0) bonus.set_latestgifttokentime(platform::Now().ToBinary());
  bonus.set_rewardstatus(gift, PLAYING_REWARDED);
  bonus.set_giftgetway(gift, way);
  MarkChanged();
  for (const RewardItemCfg& reward : RewardsAt(bonus.rewards(), gift)) {
    // A direct claim has way 0 and still pays once: 5 pieces give 5 * max(0, 1) = 5, while a way
    // of 3 gives 15. The product is taken in 64 bits so that it cannot overflow an int.
    UserAssetMgrExd::AddItemWithQuality(reward.GoodsId, int64_t{reward.Num} * std::max(way, 1));
  }
  LogEventHelper::LogEvent(fmt::format("gift_{}_claim", gift));
}

}  // namespace

void ActivityDataManager::UpdateDailyBonusData(int refreshTime, int limitedTime) {
  PNewDailyBonusActivity& bonus = Bonus();
  // Here quality counts finished rounds; at limitedTime no new round is dealt, whatever the date.
  if (!IsActivityRestartNewDay(bonus.currenttime(), refreshTime) || bonus.quality() >= limitedTime) return;

  StartCycle(bonus);
  for (const ActivityDailyBonusCfgItem& row : GiftRows()) {
    std::vector<RewardItemCfg> contents;
    // Nothing is drawn from the pool: the gift holds each of its entries, and Weight serves as the
    // amount.
    for (const ItemWeight& entry : row.RewardPool) contents.push_back({entry.GoodsId, entry.Weight});
    AppendGift(*bonus.mutable_rewards(), 0, contents);
    // The three lists grow together, one entry for each row, because ClaimableRow checks a gift's
    // number against them and Claim writes by it.
    bonus.add_rewardstatus(PLAYING_UNSTART);
    bonus.add_giftgetway(kNotClaimed);
  }
}

DailyBonusUIData ActivityDataManager::GetDailyBonusUIData() const {
  const PNewDailyBonusActivity& bonus = Bonus();
  DailyBonusUIData view{.RewardStatus = ToStatuses(bonus.rewardstatus()),
                        .NextCoolDownTime = bonus.latestgifttokentime(),
                        .RewardAlreadyTokenWays = {bonus.giftgetway().begin(), bonus.giftgetway().end()}};
  for (const PRewardItems& gift : bonus.rewards()) view.RewardItems.push_back(ToRewards(gift));
  if (const ActivityMainCfgItem* config = FindActivityConfig(EnumActivityName::DailyBouns)) {
    view.EndDate = GetEndUpdateTime(bonus.currenttime(), config->Refresh);
  }
  // The claimed count is also the index of the next row. With one gift claimed at 10:00 and
  // rows[1].WaitTime at 30, the next opens at 10:30. When no row is left, NextCoolDownTime stays
  // the time of the first claim and GetWays stays empty.
  if (const int claimed = CountReached(bonus.rewardstatus(), PLAYING_FINISHED); claimed < std::ssize(GiftRows())) {
    const ActivityDailyBonusCfgItem& next = GiftRows()[claimed];
    const auto firstClaim = platform::DateTime::FromBinary(bonus.latestgifttokentime());
    view.NextCoolDownTime = firstClaim.AddMinutes(next.WaitTime).ToBinary();
    for (const int way : next.GetWay) view.GetWays.push_back(static_cast<EnumDailyBonusGetWay>(way));
  }
  return view;
}

void ActivityDataManager::OnDailyBonusTakeReward() {
  const int gift = NextGift();
  if (!ClaimableRow(gift)) return;
  Claim(gift, kClaimedDirectly);
  // Claim has already moved NextGift() on: with 3 gifts, taking gift 2 makes it 3, the size of the
  // list, and the round is complete.
  if (NextGift() == Bonus().rewardstatus_size()) Bonus().set_quality(Bonus().quality() + 1);
  MTOperationManager::GetInstance().LogEvent(GameMTOperateType::STEPREWARD_GAME_COLLECT, gift);
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_DAILY_BONUS_TAKE_REWARD_FINISHED);
}

void ActivityDataManager::OnDailyBonusWatchAd() {
  const int gift = NextGift();
  const ActivityDailyBonusCfgItem* row = ClaimableRow(gift);
  if (!row) return;
  // The last entry of GetWay is the multiplier. Raising it to at least 1 keeps an ad claim
  // distinct from kClaimedDirectly in the record.
  Claim(gift, row->GetWay.empty() ? 1 : std::max(row->GetWay.back(), 1));
  GameBuryingPointManager::Instance().MTGetGameItem(RewardsAt(Bonus().rewards(), gift),
                                                    EnumEntryGetGameItem::StepReward);
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_DAILY_BONUS_TAKE_REWARD_FINISHED);
}

bool ActivityDataManager::IsDailyBonusActivityFinishedInLife() const {
  // An empty list also counts as finished, as 0 equals 0.
  return !Bonus().isinit() || CountReached(Bonus().rewardstatus(), PLAYING_FINISHED) == Bonus().rewardstatus_size();
}

}  // namespace ZtGame
