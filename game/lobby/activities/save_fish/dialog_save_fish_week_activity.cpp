/*
 * Shows the activity from a snapshot and turns a tap on a claim button into a reward show, a claim
 * event and a redraw. shown_ is the snapshot last drawn; the show, the test for the big chest and
 * the chest's opening read from it, so its replacement in OnUpdateUIData marks the step from
 * before the claim to after it. Flying hearts find their goal through a transform registered while
 * the dialog lives.
 */
#include "game/lobby/activities/save_fish/dialog_save_fish_week_activity.h"

#include <fmt/format.h>

#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/text/count_down_timer.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/messages.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/lobby/activities/save_fish/save_fish_week_views.h"
#include "schemas/UserCacheData.pb.h"

namespace ZtGame {
namespace {

constexpr int kDailyTasks = 3;
constexpr char kChestName[] = "TreasureChest";

// The big chest is the last entry of the week's statuses; an empty list counts as not collected.
bool IsBigChestCollected(const SaveFishUIData& data) {
  return !data.WeekTasksStatus.empty() && data.WeekTasksStatus.back() == PLAYING_REWARDED;
}

// Ends when the heart has reached the week's bar.
Task<> FlyHeart(Vec2 from) {
  AnimationMoboManager& hub = AnimationMoboManager::Instance();
  Node& heart = Instantiate("GoodsItem", hub.Layer());
  heart.SetWorldPosition(from);
  heart.At<Image>("Image").SetSprite(Const::GamePropIcons(PropAdRewardEnum::SaveFishHeart));
  heart.At("bg").SetActive(false);

  // The callback keeps its own copy of the source, so the task can still complete after this
  // function has returned.
  const CompletionSource<> arrival;
  hub.PlayCollectionItemAnimation(heart, GoodsIDs::InvalidId, EnumTransformName::SaveFishHeart,
                                  [arrival](EnumTransformName, const Ref<Node>&) { arrival.SetResult(); });
  return arrival.GetTask();
}

}  // namespace

void DialogSaveFishWeekActivity::OnCreate() {
  Popup3Base::OnCreate();
  for (int task = 0; task < kDailyTasks; ++task) {
    TaskNode(task).At<Button>("btnClaim").onClick.Connect(this, [this, task] { Claim(task).Forget(); });
  }
}

void DialogSaveFishWeekActivity::OnFirstFrame() {
  TransformAssetManager::Instance().SetTransform(EnumTransformName::SaveFishHeart, content_->At("WeekNode/heart"));
}

void DialogSaveFishWeekActivity::OnTeardown() {
  TransformAssetManager::Instance().ClearTransform(EnumTransformName::SaveFishHeart);
}

void DialogSaveFishWeekActivity::SetPopupData(const IPopupData& data) {
  OnUpdateUIData(data.As<SaveFishUIData>(), false);
}

// Tasks count from 0 and their nodes from 1, so task 0 is drawn in Task1.
Node& DialogSaveFishWeekActivity::TaskNode(int task) const { return content_->At(fmt::format("Task{}", task + 1)); }

void DialogSaveFishWeekActivity::OnUpdateUIData(const SaveFishUIData& data, bool playProgressAnimation) {
  shown_ = data;
  content_->At("Time/txt").GetOrAdd<CountDownTimer>().UpdateTime(data.EndOfTheDay);
  SaveFishWeekViews::DrawWeek(content_->At("WeekNode"), data, playProgressAnimation);
  for (int task = 0; task < kDailyTasks; ++task) {
    // Rows beyond the snapshot's tasks are hidden: with two statuses, Task3 goes.
    const bool exists = task < std::ssize(data.DailyTasksStatus);
    TaskNode(task).SetActive(exists);
    if (exists) SaveFishWeekViews::DrawTask(TaskNode(task), data, task, playProgressAnimation);
  }
}

// Nothing is granted until the show is over, so a task whose show is cut short stays claimable.
Task<> DialogSaveFishWeekActivity::Claim(int task) {
  co_await ShowRewards(task);
  // Must be read before the redraw replaces shown_. Comparing both snapshots opens the chest on
  // the claim that completes the week and not on later ones.
  const bool wasCollected = IsBigChestCollected(shown_);
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_SAVE_FISH_ACTIVITY_TAKE_DAILY_TASK_REWARD, task);
  // The redraw and the chest test rely on the claim being applied by the time the post returns.
  OnUpdateUIData(ActivityDataManager::Instance().GetSaveFishActivityUIData(), true);
  if (!wasCollected && IsBigChestCollected(shown_)) OpenBigChest();
}

Task<> DialogSaveFishWeekActivity::ShowRewards(int task) {
  const Ref<Node> place = TaskNode(task).At("reward");
  // A copy, because shown_ can be replaced while this task waits.
  const std::vector<RewardItemCfg> rewards = shown_.DailyTasksRewards[task];
  std::vector<Task<>> flights;
  for (const RewardItemCfg& reward : rewards) {
    // Hearts fly side by side while other rewards play one after another. For a heart and two
    // goods, the heart sets off, the goods follow in turn, and the end waits for the heart.
    if (reward.GoodsId == GoodsIDs::SaveFishActivityFlag) {
      flights.push_back(FlyHeart(place->At("Heart").WorldPosition()));
    } else {
      place->At("Heart").SetActive(false);
      co_await AnimationMoboManager::Instance().PlayCollectionItemWithoutFlying(place, {reward});
    }
  }
  co_await WhenAll(std::move(flights));
}

// The chest's rewards are granted already; this only shows them.
void DialogSaveFishWeekActivity::OpenBigChest() {
  AnimationMoboManager& hub = AnimationMoboManager::Instance();
  Node& chest = Instantiate(kChestName, hub.Layer());
  const Node& icon = content_->At("WeekNode/chest");
  chest.SetWorldPosition(icon.WorldPosition());
  // Matches the icon's width: a chest 200 wide over an icon 100 wide is scaled to 0.5.
  chest.SetScale(icon.Size().x / chest.Size().x);
  TransformAssetManager::Instance().SetTransform(kChestName, chest);
  // The chest hangs on the animation layer and is registered by name, so the box animation can
  // still find it once the dialog closes.
  Close();
  hub.PlayRewardAnimationFromTreasureBox(shown_.WeekTasksRewards.back().second, kChestName).Forget();
}

}  // namespace ZtGame
