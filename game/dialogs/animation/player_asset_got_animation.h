#pragma once

#include <cstdint>

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/ui/text/number_text.h"
#include "game/prelude.h"

namespace ZtGame {

// How a counter answers the rewards that fly to it.
class IPlayerAssetTextGotAnimation {
 public:
  virtual ~IPlayerAssetTextGotAnimation() = default;

  // The first of several arrivals, which together bring `add` within `seconds`.
  virtual void OnPlayerAssetFirstArrive(std::int64_t add, float seconds) = 0;
  virtual void OnPlayerAssetArrive() = 0;
  virtual void UpdateUI() = 0;
  virtual void OnClean() = 0;
  virtual Vec2 GetTargetPlayerAssetIconSize() const = 0;
};

// A counter that only bumps.
class PlayerAssetGotAnimation : public Component, public IPlayerAssetTextGotAnimation {
 public:
  void OnPlayerAssetFirstArrive(std::int64_t /*add*/, float /*seconds*/) override {}
  void OnPlayerAssetArrive() override;
  void UpdateUI() override {}
  void OnClean() override { sequence_.Kill(); }
  Vec2 GetTargetPlayerAssetIconSize() const override { return Vec2{0}; }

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
