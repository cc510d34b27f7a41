/*
 * Simulates particles in the node's local space and draws each as one quad. Begin sets the clock
 * and the counters; after each frame OnAfterFrame calls Simulate, which ages and moves the living,
 * removes the dead and lets Emit spawn new ones. Drawing changes no particle. Stop only ends the
 * births, so living particles play out, while Clear removes them at once.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSwaysPerSecond = 0.45f;
constexpr float kPrewarmStep = 0.1f;

float Between(float least, float most) { return Random::Cosmetic().Range(least, most); }
float Within(Vec2 range) { return Between(range.x, range.y); }

template <class T>
T OneOf(const std::vector<T>& list) {
  // An empty list gives a null sprite or a default colour. The integer Range must leave out its
  // upper bound for the index to stay inside the list.
  return list.empty() ? T{} : list[Random::Cosmetic().Range(0, static_cast<int>(list.size()))];
}

Vec2 Heading(float degrees) { return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)}; }

bool IsPlayingBelow(const Node& node) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    const auto* system = node.Child(i).Get<ParticleSystem>();
    // A child with a system answers for its own subtree through IsPlaying; other children are
    // searched further down.
    if (system ? system->IsPlaying() : IsPlayingBelow(node.Child(i))) return true;
  }
  return false;
}

}  // namespace

void ParticleSystem::Play(Node& effect) {
  for (ParticleSystem* system : effect.GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop(Node& effect) {
  for (ParticleSystem* system : effect.GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
  // Called directly to stop and empty each system; the components themselves stay active.
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->OnDeactivate();
  GetNode().MarkChanged();
}

void ParticleSystem::SetSorting(Node& effect, int order, SortingLayer layer) {
  for (const ParticleSystem* system : effect.GetAllInChildren<ParticleSystem>()) {
    auto& canvas = system->GetNode().GetOrAdd<Canvas>();
    canvas.SetLayer(layer);
    canvas.SetSortingOrder(order);
  }
}

bool ParticleSystem::IsPlaying() const {
  // Living particles and systems further down count too, so `destroyWhenDone` does not cut off a
  // child effect that runs longer.
  return (IsActive() && emitting_) || !particles_.empty() || IsPlayingBelow(GetNode());
}

void ParticleSystem::OnActivate() {
  if (autoPlay) Begin();
}

void ParticleSystem::OnDeactivate() {
  emitting_ = false;
  particles_.clear();
}

// Nothing is born before the frame's end, by when the node has been put in its place.
void ParticleSystem::Begin() {
  // The clock starts below zero and Emit does nothing until it reaches 0: a delay of 0.5 starts at
  // -0.5.
  time_ = -settings.delay;
  owed_ = 0;
  emitting_ = burstDue_ = hasPlayed_ = true;
  prewarmDue_ = settings.prewarm && particles_.empty();
  // Counts the bursts that can be alive together. With a longest life of 3 and a duration of 1
  // there are 4; a burst of 10 and a rate of 5 then reserve 40 + 15, plus 2 spare.
  const float rounds = settings.loop ? settings.lifeRange.y / std::max(settings.duration, Time::kStep) + 1 : 1;
  const float most = static_cast<float>(settings.burst) * rounds + settings.rate * settings.lifeRange.y;
  particles_.reserve(static_cast<std::size_t>(std::max(most, 0.0f)) + 2);
}

void ParticleSystem::OnAfterFrame() {
  Node& node = GetNode();
  // `hasPlayed_` keeps a system that is still waiting for its first Play from being destroyed as
  // finished.
  if (destroyWhenDone && hasPlayed_ && !IsPlaying()) node.Destroy();
  if (!emitting_ && particles_.empty()) return;
  if (settings.trail) {
    // The old screen position, seen from the moved node, is the shift that keeps particles in
    // place on screen: a plain move of 10 to the right puts it at -10. After an idle time the
    // stored position may be stale, but then there are no particles to shift.
    const Vec2 leftBehind = node.ScreenToLocal(std::exchange(lastScreenPosition_, node.ScreenPosition()));
    for (Particle& particle : particles_) particle.position += leftBehind;
  }
  if (std::exchange(prewarmDue_, false)) {
    // Runs one longest life ahead, so that particles of all ages show at once: a life of 2 takes
    // 20 steps. These steps also use up any delay.
    for (int i = 0; i < static_cast<int>(settings.lifeRange.y / kPrewarmStep); ++i) Simulate(kPrewarmStep);
  }
  const bool wasShowing = !particles_.empty();
  Simulate(Time::Delta());
  // `wasShowing` covers the frame in which the last particle dies, which must still be redrawn to
  // remove it.
  if (wasShowing || !particles_.empty()) node.MarkChanged();
}

void ParticleSystem::Simulate(float seconds) {
  // The exponential makes the slowing independent of the frame rate: two half steps keep the same
  // share of speed as one whole step.
  const float kept = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + settings.gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  // Births come last, so a new particle is neither aged nor moved in the step that made it.
  if (emitting_) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
  time_ += seconds;
  if (time_ < 0) return;
  // The fraction left over carries into later steps: a rate of 30 with steps of 0.02 owes 0.6 each
  // time, giving 0, 1, 0, 1 births. The burst is added once per round.
  owed_ += settings.rate * seconds + (std::exchange(burstDue_, false) ? static_cast<float>(settings.burst) : 0);
  for (; owed_ >= 1; --owed_) Spawn();
  // A lone burst without rate or loop is over at once, whatever its duration. Otherwise emission
  // lasts until the duration is reached, and a loop starts again from 0, with a new burst but
  // without the delay.
  if (settings.loop || settings.rate > 0) {
    if (time_ + Time::kTolerance < settings.duration) return;
    time_ = 0;
  }
  emitting_ = burstDue_ = settings.loop;
}

void ParticleSystem::Spawn() {
  const Rect area = GetNode().LocalRect();
  // A direction of 90 with a spread of 40 gives headings from 70 to 110 degrees.
  const Vec2 heading = Heading(settings.direction + settings.spread * Between(-0.5f, 0.5f));
  const Vec2 birthplace{Between(area.min.x, area.max.x), Between(area.min.y, area.max.y)};
  // Offset and velocity share one heading, so with a positive speed particles fly outward from the
  // ring of `radius`. Life is held to at least one time step because DrawParticle divides by it.
  particles_.push_back({.position = birthplace + heading * settings.radius,
                        .velocity = heading * Within(settings.speedRange),
                        .age = 0,
                        .life = std::max(Within(settings.lifeRange), Time::kStep),
                        .size = Within(settings.sizeRange),
                        .angle = Within(settings.angleRange),
                        .spin = Within(settings.spinRange),
                        .phase = Between(0, kFullTurn),
                        .sprite = OneOf(settings.sprites),
                        .color = OneOf(settings.colors)});
}

void ParticleSystem::Draw(Painter& painter) {
  for (const Particle& particle : particles_) DrawParticle(painter, particle);
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle) const {
  const float progress = particle.age / particle.life;
  // The random phase from Spawn keeps particles from swaying and fluttering in unison.
  const auto wave = [&](float perSecond) { return std::sin(particle.phase + particle.age * perSecond * kFullTurn); };
  const Sprite* sprite = particle.sprite;
  Vec2 half{particle.size * settings.grow.Evaluate(progress) / 2};
  // `size` is the width; the height follows the sprite's proportions.
  if (sprite) half.y *= sprite->size.y / sprite->size.x;
  // The wave passes through 0 into negative values, so the quad narrows to a line and opens again
  // upside down.
  if (settings.flutter > 0) half.y *= wave(settings.flutter);

  const float course = settings.align ? std::atan2(particle.velocity.y, particle.velocity.x) / kRadiansPerDegree : 0;
  const Vec2 right = Heading(particle.angle + course);
  // The second axis is `right` turned by a quarter turn. Sway is added only to the drawn position
  // and never builds up in the simulation.
  const Affine shape{right * half.x, Vec2{-right.y, right.x} * half.y,
                     particle.position + Vec2{settings.sway * wave(kSwaysPerSecond), 0}};
  Color color = particle.color * GetColor();
  color.a *= Clamp01(settings.fade.Evaluate(progress));
  const Rect uv = sprite ? sprite->uv : Rect{};
  // The corners run lower left, lower right, upper right, upper left, matching a sprite's `uv.min`
  // at the lower left.
  painter.Quad({sprite ? sprite->texture : nullptr, settings.blend},
               {{{shape.Apply({-1, -1}), uv.min, color},
                 {shape.Apply({1, -1}), {uv.max.x, uv.min.y}, color},
                 {shape.Apply({1, 1}), uv.max, color},
                 {shape.Apply({-1, 1}), {uv.min.x, uv.max.y}, color}}});
}

void ParticleSystem::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("autoPlay", autoPlay);
  fields("destroyWhenDone", destroyWhenDone);
  fields("sprites", settings.sprites);
  fields("colors", settings.colors);
  fields.Choice("blend", settings.blend, "normal additive");
  fields("delay", settings.delay);
  fields("burst", settings.burst);
  fields("rate", settings.rate);
  fields("duration", settings.duration);
  fields("loop", settings.loop);
  fields("prewarm", settings.prewarm);
  fields("life", settings.lifeRange);
  fields("speed", settings.speedRange);
  fields("direction", settings.direction);
  fields("spread", settings.spread);
  fields("radius", settings.radius);
  fields("gravity", settings.gravity);
  fields("drag", settings.drag);
  fields("sway", settings.sway);
  fields("trail", settings.trail);
  fields("size", settings.sizeRange);
  fields("angle", settings.angleRange);
  fields("spin", settings.spinRange);
  fields("align", settings.align);
  fields("flutter", settings.flutter);
  fields("grow", settings.grow);
  fields("fade", settings.fade);
}

}  // namespace engine
