#pragma once

#include <vector>

#include "framework/startup/init_helper.h"
#include "game/prelude.h"

namespace ZtGame {

// Everything that start-up starts, in its order.
std::vector<WaveMember> WaveMembers();

}  // namespace ZtGame
