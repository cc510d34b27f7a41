/*
 * Looks up the counters by name and plays particles on them. A particle node is kept as a named
 * child of its counter, so arrivals close together replay one node until `RemoveArrivalParticles`
 * takes it away.
 */
#include "game/dialogs/animation/reward_counters.h"

#include "engine/particles/particle_system.h"
#include "engine/templates/templates.h"
#include "engine/tween/tween.h"
#include "game/data/ids/asset_names.h"
#include "game/data/transform_asset_manager.h"

namespace ZtGame {
namespace {

constexpr float kArrivalParticlesSeconds = 0.82f;

}  // namespace

Ref<Node> FindCounter(EnumTransformName name) { return TransformAssetManager::Instance().GetTransform(name); }

bool HasCoinCounter() {
  return FindCounter(EnumTransformName::PlayerCoin) && FindCounter(EnumTransformName::PlayerAssetCoin);
}

Node& PlayCounterParticles(Node& counter, std::string name, std::string_view templateName, float scale) {
  // The name set below is what makes this search succeed next time; template and scale matter only
  // when the node is made.
  if (Node* particles = counter.Find(name)) {
    ParticleSystem::Play(*particles);
    return *particles;
  }
  Node& particles = Instantiate(templateName, counter);
  particles.SetName(std::move(name));
  particles.SetScale(scale);
  return particles;
}

Node& PlayArrivalParticles(Node& counter) {
  return PlayCounterParticles(counter, "rewardParticle", Common::GOTPLAYERASSETPARTICLE);
}

void RemoveArrivalParticles(Ref<Node> particles) {
  // Counts in real time, so a changed game speed doesn't stretch it. The next arrival after the
  // removal makes a new node.
  if (particles)
    DelayedCall(particles, kArrivalParticlesSeconds, [particles] { particles->Destroy(); }, TimeMode::Real);
}

}  // namespace ZtGame
