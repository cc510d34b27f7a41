#pragma once

namespace ZtGame {

// Adds a developer screen for every reward show. They play on a stage with counters, whose button plays them again.
void RegisterRewardPreviews();

}  // namespace ZtGame
