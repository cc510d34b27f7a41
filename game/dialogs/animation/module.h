#pragma once

namespace ZtGame {

// Registers the components and developer screens of the reward shows.
void RegisterRewards();

}  // namespace ZtGame
