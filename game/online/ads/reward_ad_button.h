#pragma once

#include "engine/text/text.h"
#include "game/online/ads/ad_extention.h"
#include "game/online/ads/small_loading.h"

namespace ZtFramework {
class CountDownTimer;
}

namespace ZtGame {

// A watch-ad button that is ready, loading, or frozen with a countdown to its next use.
class RewardAdButton : public Component {
 public:
  enum class EButtonState { None, Loading, Freeze, RefreshFreeze };

  EButtonState ButtonState() const { return buttonState_; }
  void OnButtonClick();
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { UpdateState(); }
  virtual void UpdateState() = 0;
  virtual void UpdateUI();
  virtual void SetCountDownTimer(CountDownTimer& timer) = 0;
  virtual void OnFreezeTimeOut();
  virtual AdRewardedShowScenes GetAdShowScene() const = 0;
  virtual void OnUpdateTextWidth(Text& label, int length) = 0;

  EButtonState buttonState_ = EButtonState::None;
  Ref<Text> tmpDesc_;

 private:
  void OnFrame() override;
  bool IsFrozen() const { return buttonState_ == EButtonState::Freeze || buttonState_ == EButtonState::RefreshFreeze; }

  Ref<SmallLoading> smallLoading_;
  Ref<Node> normalObj_;
};

// Offers a life for an ad, and is frozen until the saved free-life time.
class FreeLiveRewardAdButton : public RewardAdButton {
 private:
  void UpdateState() override;
  void UpdateUI() override;
  void SetCountDownTimer(CountDownTimer& timer) override;
  AdRewardedShowScenes GetAdShowScene() const override { return AdRewardedShowScenes::FreeLive; }
  void OnUpdateTextWidth(Text& label, int length) override;
};

}  // namespace ZtGame
