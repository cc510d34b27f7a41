#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Answers, without playing anything, what would keep the players on and below `root` from playing: a default clip
// that does not fit its player's nodes, and a clip that fits none of the players that name its file.
std::vector<std::string> CheckClipPlayers(Node& root);

}  // namespace engine
