#pragma once

#include <string>

#include "game/app/scenes/scene_data.h"
#include "game/online/telemetry/telemetry_enums.h"

namespace ZtGame {

// The level scene's record for a challenge level, in front of the player's current chapter. Throws for an unknown
// level.
ToChallengeGameSceneData ChallengeSceneData(const std::string& levelId);

// Counts and reports a start of the level, and changes to the level scene.
void EnterChallengeLevel(const std::string& levelId, EnumEntryChallengeGameLevel entry);

}  // namespace ZtGame
