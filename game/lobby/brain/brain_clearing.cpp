/*
 * Plays what follows a cleared tile: shards and a star at its place, the star's flight to the bar
 * of its colour, and the bar counting up. The caller links the steps, passing the star from
 * Shatter to FlyToBar and the counting as the arrival action. Effects are reused from a pool for
 * each name, and a copy frees itself by hiding when its time is over.
 */
#include "game/lobby/brain/brain_clearing.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/clips/animator.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/ui/components/view_animations.h"

namespace ZtGame {
namespace {

constexpr float kShardSeconds = 1.2f;
constexpr float kShardScale = 128;
// Must outlast the window's gap of 0.08 and the flight of 0.5 seconds, or a star could be hidden
// and reused in mid-flight.
constexpr float kStarSeconds = 1;
constexpr float kStarScale = 1;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightLift = 0.1f;  // in world units
constexpr float kCountSeconds = 0.3f;

}  // namespace

Node& BrainClearing::Shatter(const Node& tile) {
  PlayTileEffectBase(tile.WorldPosition(), "BrainTileBrokenEffect", kShardSeconds, kShardScale);
  return PlayTileEffectBase(tile.WorldPosition(), "BrainFlyStar", kStarSeconds, kStarScale);
}

void BrainClearing::FlyToBar(Node& star, BrainColour colour, Action onArrival) {
  const Vec2 from = star.WorldPosition();
  const Vec2 to = Bar(colour).At("Slider").WorldPosition();
  // The path bends halfway across, just above the start: from (0, 0) to (2, 4) it passes (1, 0.1).
  const Vec2 bend{(from.x + to.x) / 2, from.y + kFlightLift};
  TweenPath(star, Space::World, {bend, to}, kFlightSeconds).SetEase(Ease::InQuad).OnComplete(std::move(onArrival));
}

void BrainClearing::Collect(BrainColour colour, int removed, int total) {
  // Whole percents, rounded down: the second of three triples counts from 33 to 66. The total must
  // not be 0.
  const int start = (removed - 1) * 100 / total;
  const int end = removed * 100 / total;
  Text& label = Bar(colour).At<Text>("Head/Percent");
  Slider& slider = Bar(colour).At<Slider>("Slider");

  Bar(colour).At<Animator>("Head").Play("HeadCollectAni");
  TweenCount(label, start, end, kCountSeconds, [&label](int percent) {
    label.SetText(fmt::format("{}%", percent));
  }).SetEase(Ease::Linear);
  // Starts from where the slider stands, so a count that begins during an earlier one does not
  // jump.
  TweenValue(slider, slider.Value(), static_cast<float>(end) / 100, kCountSeconds, [&slider](float value) {
    slider.SetValue(value);
  }).SetEase(Ease::Linear);
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::brain_collect);
}

Node& BrainClearing::Bar(BrainColour colour) const { return GetNode().At("Top").At(NameOf(colour)); }

Node& BrainClearing::PlayTileEffectBase(Vec2 worldPosition, const std::string& effectName, float showTime,
                                        float scale) {
  std::vector<Ref<Node>>& pool = effectDic_[effectName];
  const auto free = std::ranges::find_if(pool, [](const Ref<Node>& copy) { return !copy->IsActiveSelf(); });
  // The pool grows when all its copies are still showing.
  Node& effect = free != pool.end() ? **free : *pool.emplace_back(Instantiate(effectName, GetNode().At("EffectPar")));
  effect.SetWorldPosition(worldPosition);
  effect.SetScale(scale);
  effect.SetActive(true);
  effect.GetOrAdd<SetAnimationHideTime>().SetHideTime(showTime);
  return effect;
}

}  // namespace ZtGame
