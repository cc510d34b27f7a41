#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "game/data/ids/enums.h"
#include "game/prelude.h"

// What the flights share about the counters at which they end.
namespace ZtGame {

// Marks the flying nodes that `AnimationMoboManager::CleanAllGoodsAnimation` removes.
inline constexpr char kGotRewardTag[] = "GotReward";

// Null when the screen has none.
Ref<Node> FindCounter(EnumTransformName name);
bool HasCoinCounter();

// Plays the counter's child `name`, which is made from the template the first time.
Node& PlayCounterParticles(Node& counter, std::string name, std::string_view templateName, float scale = 1);
// The same for the sparkles of any arriving reward.
Node& PlayArrivalParticles(Node& counter);
// Removes them once they have played out; they may be null.
void RemoveArrivalParticles(Ref<Node> particles);

}  // namespace ZtGame
