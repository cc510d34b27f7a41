/*
 * Fills in a reward that pops up in place and bursts particles under it, while its clip sets the
 * timing through the methods exposed in `Describe`.
 */
#include "game/dialogs/animation/not_fly_collect_reward_ani.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"

namespace ZtGame {
namespace {

constexpr float kParticleScale = 100;
constexpr int kParticleOrder = 150;
constexpr float kParticleSeconds = 1.4f;

}  // namespace

void NotFlyCollectRewardAni::SetItemConfig(std::string_view imgName, int num) {
  GetNode().At<Image>("rewardImage").SetSprite(imgName);
  if (num > 0) GetNode().At<Text>("rewardImage/txtNum").SetText("+" + std::to_string(num));
}

void NotFlyCollectRewardAni::PlayParticle() {
  Node& particles = Instantiate("GoldCollect", GetNode());
  particles.SetScale(kParticleScale);
  ParticleSystem::SetSorting(particles, kParticleOrder, SortingLayer::LoadingLayer);
  // The burst is removed by its own timer, 1.4 seconds after it was made, and not by `OnFinished`.
  DelayedCall(particles, kParticleSeconds, [&particles] { particles.Destroy(); });
}

void NotFlyCollectRewardAni::Describe(Fields& fields) {
  // The clip finds the methods by these strings, so renaming one here means changing the clip too.
  fields.Method("PlayParticle", this, &NotFlyCollectRewardAni::PlayParticle);
  fields.Method("OnFinished", this, &NotFlyCollectRewardAni::OnFinished);
}

}  // namespace ZtGame
