/*
 * Draws the week's bar with its chests, and single task rows, from a snapshot into nodes that
 * already exist. What is kept between calls lives in the node tree: small chests are found again
 * by name, and collected marks are added or destroyed to fit the new status. That is what lets a
 * newer snapshot be drawn over an older one.
 */
#include "game/lobby/activities/save_fish/save_fish_week_views.h"

#include <fmt/format.h>

#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/ui/components/zt_custom_button.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/ids/const.h"
#include "game/data/messages.h"
#include "game/dialogs/common/item_tips.h"
#include "game/lobby/activities/card_flip/flop_gift_item_cell_view.h"
#include "schemas/UserCacheData.pb.h"

namespace ZtGame::SaveFishWeekViews {
namespace {

constexpr char kClosedBox[] = "flop_box_002";
constexpr std::string_view kFishPrefix = "FishPrefab_";
constexpr float kFillSeconds = 0.2f;
constexpr float kChestLift = 50;
constexpr float kCollectedAlpha = 0.5f;
constexpr float kSmallMarkScale = 0.3f;
constexpr float kBigMarkScale = 0.5f;

void Fill(Image& bar, float share, bool animate) {
  // A fill still running from an earlier draw would go on writing over the new value.
  KillTweens(bar);
  if (!animate) return bar.SetFillAmount(share);
  TweenFill(bar, share, kFillSeconds);
}

void MarkCollected(Node& chest, bool collected, float scale) {
  Node* mark = chest.Find("collected");
  // A mark is destroyed when the chest is no longer collected and added when it newly is; in the
  // other two cases the node is left alone, so marks do not pile up.
  if (mark && !collected) mark->Destroy();
  if (mark || !collected) return;
  Node& added = Instantiate("WeekRewardMark", chest);
  added.SetName("collected");
  added.SetScale(scale);
}

void AttachTip(Node& chest, const Node& week, const SaveFishUIData& data, int index) {
  // Rewards and progress texts are paired by index, so lists of different lengths give no tips.
  if (data.WeekTasksRewards.size() != data.WeekTasksShowProgress.size()) return;
  const Node& bigChest = week.At("chest");
  // Tips of small chests also get the big chest's upper edge, so they share one height.
  const float top = bigChest.LocalToWorld(bigChest.LocalRect().max).y;
  chest.GetOrAdd<ItemTipInSaveFishWeekReward>().SetData(data.WeekTasksRewards[index].second,
                                                        data.WeekTasksShowProgress[index], top);
}

// A chest with a single reward shows that reward in place of the box.
Node& AddSmallChest(Node& bar, float place, const std::vector<RewardItemCfg>& rewards) {
  Node& chest = Instantiate("WeekRewardItem", bar);
  // The place is a share of the bar's width, counted from its centre: on a bar 400 wide, 0.25
  // gives x = -100.
  chest.SetLocalPosition({bar.Size().x * (place - 0.5f), kChestLift});
  // Stays null for several rewards, and also for a single one whose goods are unknown; both then
  // show the closed box.
  const GoodsConfig* single = rewards.size() == 1 ? GoodsMgr::Instance().GetGoodsItemById(rewards[0].GoodsId) : nullptr;
  if (single) chest.At<Image>("Bg").SetSprite(single->Image2);
  chest.At<Image>("Bg/prop").SetSprite(kClosedBox);
  chest.At("Bg/prop").SetActive(!single);
  return chest;
}

bool IsCollected(const SaveFishUIData& data, int chest) {
  // A chest beyond the end of the statuses counts as not collected.
  return chest < std::ssize(data.WeekTasksStatus) && data.WeekTasksStatus[chest] == PLAYING_REWARDED;
}

void DrawSmallChest(Node& week, const SaveFishUIData& data, int index) {
  Node& bar = week.At("progressBorder");
  const std::string name = fmt::format("week_reward_{}", index);
  // Place and picture are set once, when the chest is made. Later draws refresh its tip, its alpha
  // and its mark.
  if (!bar.Find(name)) {
    const auto& [place, rewards] = data.WeekTasksRewards[index];
    AddSmallChest(bar, place, rewards).SetName(name);
  }
  Node& chest = bar.At(name);
  AttachTip(chest, week, data, index);
  const bool collected = IsCollected(data, index);
  for (const char* part : {"Bg", "Bg/prop"}) chest.At<Image>(part).SetAlpha(collected ? kCollectedAlpha : 1);
  MarkCollected(chest, collected, kSmallMarkScale);
}

// Without a further fish level there is no fish to show.
const Sprite* FishOf(const SaveFishUIData& data, int task) {
  std::string name = task < std::ssize(data.DailyTasksFish) ? data.DailyTasksFish[task] : "";
  // "FishPrefab_3" becomes "DailyHelp_fish003"; a name without the prefix is looked up unchanged.
  if (name.starts_with(kFishPrefix)) name.replace(0, kFishPrefix.size(), "DailyHelp_fish00");
  return AssetBundleCacheManager::Instance().GetSpriteSync(name);
}

void DrawRewardBox(Node& reward, const std::vector<RewardItemCfg>& contents, bool claimed) {
  Node& box = reward.At("Heart");
  // The dialog's reward show may have hidden this node, so a redraw has to bring it back.
  box.SetActive(true);
  box.Require<Image>().SetSprite(claimed ? Const::GamePropIcons(PropAdRewardEnum::SaveFishHeart) : kClosedBox);
  reward.At("finished").SetActive(claimed);
  if (!claimed) return box.GetOrAdd<FlopGiftItemCellView>().SetData(contents);
  // A claimed box shows a plain heart, so clicks connected while it was closed are dropped.
  if (auto* button = box.Get<ZtCustomButton>()) button->onClick.Clear();
}

}  // namespace

void DrawWeek(Node& week, const SaveFishUIData& data, bool animate) {
  Fill(week.At<Image>("progressBorder/progressBar"), data.WeekTasksProgress, animate);
  week.At<Text>("weekTime").SetKey("day_left", {TextArgument::Named("day", data.EndOfTheWeek)});
  week.At<Text>("heartCount").SetText(data.WeekTasksHeartProgress);
  // Without rewards, last would be -1 and the big chest would have no entry to read.
  if (data.WeekTasksRewards.empty()) return;

  // The last reward belongs to the big chest, which has a fixed node. With four rewards, 0 to 2
  // become small chests and 3 is the big one.
  const int last = std::ssize(data.WeekTasksRewards) - 1;
  for (int i = 0; i < last; ++i) DrawSmallChest(week, data, i);
  AttachTip(week.At("chest"), week, data, last);
  MarkCollected(week.At("chest"), IsCollected(data, last), kBigMarkScale);
}

void DrawTask(Node& row, const SaveFishUIData& data, int task, bool animate) {
  const auto [saved, needed] = data.DailyTasksProgress[task];
  const bool claimable = data.DailyTasksStatus[task] == PLAYING_FINISHED;
  const bool claimed = data.DailyTasksStatus[task] == PLAYING_REWARDED;
  // Any status other than finished or rewarded counts as running. A claimable row therefore shows
  // its button and neither label.
  const bool running = !claimable && !claimed;

  for (const char* label : {"desc", "descTop"}) {
    row.At<Text>(label).SetKey("help_fishes", {TextArgument::Named("num", needed)});
  }
  row.At<Image>("Image").SetSprite(FishOf(data, task));
  DrawRewardBox(row.At("reward"), data.DailyTasksRewards[task], claimed);
  row.At("btnClaim").SetActive(claimable);
  row.At("desc").SetActive(claimed);
  row.At("descTop").SetActive(running);
  row.At("progressBorder").SetActive(running);
  row.At<Text>("progressBorder/text").SetText(fmt::format("{}/{}", saved, needed));
  // The divisor is at least 1, so a task that needs 0 does not divide by zero. One fish of four
  // fills 0.25.
  const float share = static_cast<float>(saved) / static_cast<float>(std::max(needed, 1));
  Fill(row.At<Image>("progressBorder/progressBar"), share, animate);
}

}  // namespace ZtGame::SaveFishWeekViews
