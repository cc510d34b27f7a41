#pragma once

#include <cstdint>

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/ui/text/number_text.h"
#include "game/prelude.h"

namespace ZtGame {

// How a counter answers the rewards that fly to it. This one only bumps.
class PlayerAssetGotAnimation : public Component {
 public:
  // The first of several arrivals, which together bring `add` within `seconds`.
  virtual void OnPlayerAssetFirstArrive(std::int64_t /*add*/, float /*seconds*/) {}
  void OnPlayerAssetArrive();
  virtual void UpdateUI() {}
  virtual void OnClean() { sequence_.Kill(); }
  virtual Vec2 GetTargetPlayerAssetIconSize() const { return Vec2{0}; }

 private:
  Tween sequence_;
};

// A counter with a number, "ImageBg/RtkNumber", and an icon, "ImageBg/ImageCoin".
class PlayerAssetTextGotAnimation : public PlayerAssetGotAnimation {
 public:
  // The goods whose quantity it shows; 0 for none.
  int BindPlayerAsset = 0;

  void OnPlayerAssetFirstArrive(std::int64_t add, float seconds) override;
  void OnPlayerAssetArriveUpdateText(std::int64_t add);
  // Stops counting up and shows what the player holds.
  void UpdateUI() override;
  virtual void UpdatePlayerAssetText();
  void OnClean() override;
  Vec2 GetTargetPlayerAssetIconSize() const override { return icon_ ? icon_->Size() : Vec2{1}; }
  Vec2 GetCoinTargetPos() const { return icon_->WorldPosition(); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  virtual void PlayGotAssetSound() {}

 private:
  Ref<NumberText> numberText_;
  Ref<Node> icon_;
  Ref<ParticleSystem> collectParticle_;
  Tween changeTween_;
};

}  // namespace ZtGame
