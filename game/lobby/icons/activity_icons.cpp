/*
 * Gives each timed activity's icon its picture and its way of showing the record. Most follow an
 * update event and redraw from the activity's current record. They differ in how they read the end
 * time: as a moment to count down to, or as a plain number of days. The save-fish icon also
 * registers itself as a target for other code and withdraws when it finishes or is torn down.
 */
#include "game/lobby/icons/activity_icons.h"

#include "engine/text/text.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/text/count_down_timer.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/transform_asset_manager.h"
#include "game/lobby/icons/lobby_tips.h"
#include "game/lobby/lobby_ui.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

void ForgetSaveFishTarget() {
  TransformAssetManager::Instance().ClearTransform(EnumTransformName::ActivitySaveFishTaskNode);
}

void ShowLockAndRedDot(const Node& icon, const ActivityNodeUIData& uiData) {
  ShowChild(icon, IconNodes::kLock, !uiData.IsUnlock);
  ShowChild(icon, IconNodes::kRedDot, uiData.HasRedDot);
}

}  // namespace

void ActivityIconDialyBouns::OnFirstFrame() {
  SetNativeSprite(GetNode().At(IconNodes::kPicture), "Main_DailyBonus");
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_DAILY_BONUS_TAKE_REWARD_FINISHED, this,
                                        &ActivityIconDialyBouns::OnRewardTaken);
}

void ActivityIconDialyBouns::OnRewardTaken() {
  const auto record = ActivityDataManager::Instance().FindActivityNodeData(EnumActivityName::DailyBouns);
  if (!record) return;
  if (record->IsFinishedInLife) return GetNode().SetActive(false);
  // Only the lock and the red dot are brought up to date here; the time label stays as it is.
  ShowLockAndRedDot(GetNode(), *record);
}

void ActivityIconFanfan::OnFirstFrame() {
  SetNativeSprite(GetNode().At(IconNodes::kPicture), "Main_Fanfan");
  FollowActivity(EnumActivityName::Fanfan, ZtEventType::E_NOTIFY_FLOP_USE_TICKET);
}

void ActivityIconFirstWinIcon::OnFirstFrame() {
  BindClick(GetNode().At(IconNodes::kImage), this, [this] { ShowTip(); });
  ShowChild(GetNode(), IconNodes::kLock, false);
  ShowChild(GetNode(), IconNodes::kRedDot, false);
}

// Does not call the base, so the lock and red dot stay hidden as the first frame left them. The
// record is kept because a tap later works out the remaining time from it.
void ActivityIconFirstWinIcon::SetPresentUIData(const ActivityNodeUIData& uiData) {
  uiData_ = uiData;
  CountDownTimer& timer = GetNode().At(IconNodes::kTime).GetOrAdd<CountDownTimer>();
  // The whole icon goes when the time is up, not just its label.
  timer.TimeOutCallback = [this] { GetNode().Destroy(); };
  timer.UpdateTime(uiData.EndUpdateTime);
}

void ActivityIconFirstWinIcon::ShowTip() {
  const platform::TimeSpan left = platform::DateTime::FromBinary(uiData_.EndUpdateTime) - platform::Now();
  // Seconds are cut off, not rounded: 1 hour, 5 minutes and 40 seconds left shows as "01:05".
  ShowWaitTip(GetNode(), EnumDirection::Right, fmt::format("{:02}:{:02}", left.Hours(), left.Minutes()),
              uiData_.ExtraData);
}

void DayCountIcon::SetPresentUIData(const ActivityNodeUIData& uiData) {
  if (uiData.IsFinishedInLife) return GetNode().SetActive(false);
  if (uiData.IsUnlock) {
    // The field holds a day count here, so 3 means three days left. That is why the base version
    // is not used: its countdown would take the 3 for an end time.
    const auto days = static_cast<int32_t>(uiData.EndUpdateTime);
    GetNode().At(IconNodes::kTime).GetOrAdd<Text>().SetKey("day_left", {TextArgument::Named("day", days)});
  } else {
    ShowRequiredLevel(uiData);
  }
  ShowLockAndRedDot(GetNode(), uiData);
}

void ActivityIconJungleTreasure::OnFirstFrame() {
  SetNativeSprite(GetNode().At(IconNodes::kPicture), "Main_StepChest");
  FollowActivity(EnumActivityName::JungleTreasure, ZtEventType::E_NOTIFY_JUNGLE_TREASURE_UPDATE);
}

void ActivityIconJungleTreasure::OnShowTip() { ShowArrowTip(GetNode(), EnumDirection::Right, "111111"); }

void ActivityIconSaveFish::OnFirstFrame() {
  SetNativeSprite(GetNode().At(IconNodes::kPicture), "Main_DailyHelp");
  FollowActivity(EnumActivityName::SaveFish, ZtEventType::E_NOTIFY_SAVE_FISH_UI_DATA);
  TransformAssetManager::Instance().SetTransform(EnumTransformName::ActivitySaveFishTaskNode, GetNode());
}

// Without this the registry would go on naming a node that is being torn down.
void ActivityIconSaveFish::OnTeardown() { ForgetSaveFishTarget(); }

void ActivityIconSaveFish::SetPresentUIData(const ActivityNodeUIData& uiData) {
  DayCountIcon::SetPresentUIData(uiData);
  // While the activity is locked, the lock stands in for the picture.
  ShowChild(GetNode(), IconNodes::kPicture, uiData.IsUnlock);
  // A finished icon is hidden, so it must no longer be offered as a target.
  if (uiData.IsFinishedInLife) ForgetSaveFishTarget();
}

}  // namespace ZtGame
