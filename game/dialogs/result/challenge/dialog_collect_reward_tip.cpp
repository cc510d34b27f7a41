/*
 * Closes on a tap of the screen button, but ignores taps until a delayed call sets bool_isCanClick
 * one second after creation.
 */
#include "game/dialogs/result/challenge/dialog_collect_reward_tip.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace ZtGame {
namespace {

constexpr float kReadingSeconds = 1;

}  // namespace

void DialogCollectRewardTip::OnCreate() {
  Popup4Base::OnCreate();
  GetNode().At<Button>("Content/continue/BtnScreen").onClick.Connect(this, [this] {
    if (bool_isCanClick) Close();
  });
  DelayedCall(this, kReadingSeconds, [this] { bool_isCanClick = true; });
}

}  // namespace ZtGame
