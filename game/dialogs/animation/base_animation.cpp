/*
 * Carries the parts that reward shows in a window have in common. A show stores its data, opens
 * the window, and only then may use the tap, hint and fade helpers, which all look inside that
 * window. It ends by setting `state_` to Finished, which releases WaitUntilFinished.
 */
#include "game/dialogs/animation/base_animation.h"

#include <algorithm>

#include "engine/input/pointer_listener.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "game/dialogs/animation/animation_mobo_manager.h"

namespace ZtGame {

void BaseAnimation::SetEnterData(TreasureBoxAnimationData data) {
  data_ = std::move(data);
  std::ranges::sort(data_.RewardItems, {}, &RewardItem::SortType);
}

void BaseAnimation::Clean() {
  // The member is emptied before the node is destroyed, so a second Clean finds no window.
  if (const Ref<Node> window = std::exchange(window_, nullptr)) window->Destroy();
  // Ends the tap listener and any pending wait, since both hang on Token.
  cancellationTokenSource_.Cancel();
  if (CleanAction) CleanAction();
  state_ = EnumAnimationState::Init;
}

void BaseAnimation::OpenWindow(std::string_view name) {
  window_ = Instantiate(name, AnimationMoboManager::Instance().Layer());
  window_->At("claimTxt").SetActive(false);
}

void BaseAnimation::ListenForTaps(Action onTap) {
  window_->At("back").GetOrAdd<PointerListener>().onClick.Connect(Token(), [onTap](const PointerEvent&) { onTap(); });
}

void BaseAnimation::ShowHint() {
  Node& hint = window_->At("claimTxt");
  hint.SetActive(true);
  hint.SetScale(0.1f);
  TweenScale(hint, 1, 0.2f);
}

void BaseAnimation::FadeWindow(float bannerSeconds) {
  TweenScale(window_->Find("claimTxt"), 0, 0.15f);
  TweenAlpha(window_->Find("back"), 0, 0.2f);
  TweenScale(window_->Find("Congratulations"), 0, bannerSeconds);
}

Task<> BaseAnimation::WaitUntilFinished() {
  // If Clean cancels this wait, the after action does not run.
  co_await WaitUntil([this] { return state_ == EnumAnimationState::Finished; }, Token());
  if (AfterPlayItAction) AfterPlayItAction();
}

}  // namespace ZtGame
