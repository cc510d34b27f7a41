/*
 * Animates the counters at which rewards arrive. The first arrival starts the number counting up
 * with particles and a sound, each arrival bumps the scale, and `UpdateUI` replaces the running
 * count with the quantity from `UserAssetMgr`.
 */
#include "game/dialogs/animation/player_asset_got_animation.h"

#include "engine/scene/fields.h"
#include "game/data/goods/user_asset_mgr.h"

namespace ZtGame {

void PlayerAssetGotAnimation::OnPlayerAssetArrive() {
  // Finishing the last bump first brings the scale back to 1, so quick arrivals don't start from a
  // half-shrunk counter.
  sequence_.Complete();
  Node& node = GetNode();
  sequence_ = Sequence(node).Append(TweenScale(node, 0.9f, 0.05f)).Append(TweenScale(node, 1, 0.05f));
}

void PlayerAssetTextGotAnimation::OnCreate() {
  if (Node* label = GetNode().Find("ImageBg/RtkNumber")) numberText_ = label->GetOrAdd<NumberText>();
  icon_ = GetNode().Find("ImageBg/ImageCoin");
  collectParticle_ = GetNode().Find<ParticleSystem>("ImageBg/ImageCoin/CollectParticle");
}

void PlayerAssetTextGotAnimation::OnPlayerAssetFirstArrive(std::int64_t add, float seconds) {
  if (add > 0) {
    // A gain on a counter without a label ends here, with neither particles nor sound.
    if (!numberText_) return;
    // The start value is read once and the share of `add` is cut to a whole number: from 100 with
    // `add` 5, halfway shows 102 and the end 105.
    changeTween_ =
        TweenValue(numberText_, 0, 1, seconds, [label = numberText_, from = numberText_->GetNumber(), add](float t) {
          label->SetNumber(from + static_cast<std::int64_t>(static_cast<double>(add) * t));
        });
  }
  if (collectParticle_) collectParticle_->Play();
  PlayGotAssetSound();
}

void PlayerAssetTextGotAnimation::OnPlayerAssetArriveUpdateText(std::int64_t add) {
  if (numberText_) numberText_->SetNumber(numberText_->GetNumber() + add);
}

void PlayerAssetTextGotAnimation::UpdateUI() {
  // A count still running would overwrite the quantity set next.
  changeTween_.Kill();
  UpdatePlayerAssetText();
}

void PlayerAssetTextGotAnimation::UpdatePlayerAssetText() {
  if (!numberText_ || BindPlayerAsset <= 0) return;
  numberText_->SetNumber(UserAssetMgr::Instance().GetAssetQuantity(BindPlayerAsset));
}

void PlayerAssetTextGotAnimation::OnClean() {
  if (collectParticle_) collectParticle_->Stop();
}

void PlayerAssetTextGotAnimation::Describe(Fields& fields) { fields("BindPlayerAsset", BindPlayerAsset); }

}  // namespace ZtGame
