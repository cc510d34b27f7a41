/*
 * Builds the row once and afterwards redraws and slides it. Show takes the number of claimed gifts
 * as the index of the next one, and derives from it the content and scale of the panels, the
 * visible arrows and the panel to centre. Panels and arrows are found again by name, and the names
 * count from 1 while gifts count from 0. All children slide by the same shift, so the distances
 * set by Build hold.
 */
#include "game/lobby/activities/daily_bonus/daily_gift_row.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/ids/const.h"
#include "game/lobby/lobby_ui.h"
#include "schemas/UserCacheData.pb.h"

namespace ZtGame {
namespace {

constexpr float kSingleWidth = 138;
constexpr float kDoubleWidth = 198;
constexpr float kGap = 80;
constexpr float kSmallScale = 0.7f;
constexpr float kClaimedAlpha = 0.75f;
constexpr float kMoveSeconds = 0.5f;

std::string PanelName(int gift) { return fmt::format("Panel{}", gift + 1); }
std::string ArrowAfter(int gift) { return fmt::format("rightArrow{}", gift + 1); }
Node& ItemOf(const Node& panel, std::size_t reward) { return panel.At(fmt::format("item{}", reward)); }
float ScaleOf(int gift, int nextGift) { return gift == nextGift ? 1 : kSmallScale; }

void Place(Node& node, std::string name, float x) {
  node.SetName(std::move(name));
  node.SetLocalPosition({x, 0});
}

bool IsFree(int gift) {
  const auto rows = DailyGiftConfigs();
  return gift < std::ssize(rows) && !rows[gift].GetWay.empty() && rows[gift].GetWay.front() == 1;
}

// Zero hides it.
void ShowCount(const Node& item, int count) {
  ShowChild(item, "itemNum", count > 0);
  item.At<Text>("itemNum/TmpCount").SetText(std::to_string(count));
}

void FillPanel(const Node& panel, const DailyBonusUIData& bonus, int gift) {
  // With two gifts claimed, gifts 0 to 2 show their rewards and those from 3 on stay hidden.
  const bool isHidden = gift > ClaimedGifts(bonus);
  const bool hasWay = !isHidden && gift < std::ssize(bonus.RewardAlreadyTokenWays);
  // Zero makes the count below zero as well, which hides it; a reward of 2 taken at 3 shows 6.
  const int adMultiplier = hasWay ? bonus.RewardAlreadyTokenWays[gift] : 0;
  for (std::size_t i = 0; const RewardItemCfg& reward : bonus.RewardItems[gift]) {
    const Node& item = ItemOf(panel, i++);
    ShowChild(item, "flag", IsFree(gift));
    item.At<Image>("goodItem").SetSprite(isHidden ? "Battle_Prop_BackBg" : "Battle_Prop_BlueBg");
    const std::string_view icon = Const::GamePropIcons(static_cast<PropAdRewardEnum>(reward.GoodsId));
    SetNativeSprite(item.At("goodItem/imgGood"), isHidden ? "Battle_Prop_Backwenhao" : icon);
    ShowCount(item, adMultiplier * reward.Num);
  }
}

void MarkClaimed(Node& panel) {
  Node& mark = panel.At("right");
  mark.SetActive(true);
  for (Graphic* graphic : panel.GetAllInChildren<Graphic>()) {
    // Taking the smaller alpha lets Show run again without fading the panel further, and keeps
    // fainter graphics as they are.
    if (!graphic->GetNode().IsInside(mark)) graphic->SetAlpha(std::min(graphic->Alpha(), kClaimedAlpha));
  }
}

}  // namespace

std::span<const ActivityDailyBonusCfgItem> DailyGiftConfigs() {
  return TableRows<ActivityDailyBonusCfgItem>(Configs::ACTIVITY_DIALYBOUNS_CFG);
}

int ClaimedGifts(const DailyBonusUIData& bonus) {
  // This serves as an index only while gifts are claimed in order, without gaps.
  return static_cast<int>(std::ranges::count(bonus.RewardStatus, PLAYING_REWARDED));
}

Node* DailyGiftRow::Panel(int gift) const { return GetNode().Find(PanelName(gift)); }

void DailyGiftRow::Show(const DailyBonusUIData& bonus, bool animated) {
  // The panels are chosen for the reward counts of this first call, so later data must keep the
  // number of rewards per gift.
  if (GetNode().ChildCount() == 0) Build(bonus);
  const int claimed = ClaimedGifts(bonus);
  const int gifts = static_cast<int>(bonus.RewardItems.size());
  // A slide that is still under way would add to the next one.
  for (Node* child : GetNode().Children()) KillTweens(*child);

  for (int gift = 0; gift < gifts; ++gift) {
    // These are the arrows on both sides of the next gift: with two claimed, rightArrow2 and
    // rightArrow3.
    ShowChild(GetNode(), ArrowAfter(gift), gift + 1 == claimed || gift == claimed);
    Node* panel = Panel(gift);
    if (!panel) continue;
    FillPanel(*panel, bonus, gift);
    if (gift < claimed) MarkClaimed(*panel);
    if (animated) {
      TweenScale(panel, ScaleOf(gift, claimed), kMoveSeconds);
    } else {
      panel->SetScale(ScaleOf(gift, claimed));
    }
  }
  // Once all are claimed the last gift is centred, though still small. With no gifts the index is
  // -1, which finds no panel.
  CentreOn(std::min(claimed, gifts - 1), animated);
}

void DailyGiftRow::Build(const DailyBonusUIData& bonus) {
  const int gifts = static_cast<int>(bonus.RewardItems.size());
  float left = 0;
  for (int gift = 0; gift < gifts; ++gift) {
    const std::size_t rewards = bonus.RewardItems[gift].size();
    // With none claimed and single rewards, the first gift is 138 wide, its centre at 69 and its
    // arrow at 178; the second starts at 218, is 96.6 wide and has its centre at 266.3.
    const float width = (rewards == 1 ? kSingleWidth : kDoubleWidth) * ScaleOf(gift, ClaimedGifts(bonus));
    const auto panel = AssetBundleCacheManager::Instance().GetGameObjectSync(fmt::format("DailyBonusItem{}", rewards));
    if (panel) Place(panel->Instantiate(GetNode()), PanelName(gift), left + width / 2);
    if (panel && gift < gifts - 1)
      Place(Instantiate("RightArrow", GetNode()), ArrowAfter(gift), left + width + kGap / 2);
    left += width + kGap;
  }
}

void DailyGiftRow::CentreOn(int gift, bool animated) {
  const Node* centre = Panel(gift);
  if (!centre) return;
  // Read before the loop, which moves this panel too. It is measured from where the row stands
  // now, and so makes up for a slide that was cut short.
  const Vec2 shift{-centre->LocalPosition().x, 0};
  for (Node* child : GetNode().Children()) {
    if (animated) {
      TweenMoveBy(child, Space::Local, shift, kMoveSeconds);
    } else {
      child->SetLocalPosition(child->LocalPosition() + shift);
    }
  }
}

void DailyGiftRow::ShowCounts(int gift, const std::vector<RewardItemCfg>& rewards) {
  const Node* panel = Panel(gift);
  for (std::size_t i = 0; panel && i < rewards.size(); ++i) {
    ShowCount(ItemOf(*panel, i), rewards[i].Num > 1 ? rewards[i].Num : 0);
  }
}

}  // namespace ZtGame
