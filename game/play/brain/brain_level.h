#pragma once

#include <memory>

#include "game/app/scenes/scene_data.h"
#include "game/data/config/level_config.h"

// The brain-training level that the scene's record names.
namespace ZtGame::BrainLevel {

// Null when no level has been entered.
std::shared_ptr<ToGameSceneData> Record();
// The map level that it follows; 0 without a record.
int Id();
// Null when the table has no such level.
const BrainGameLevelConfig* Row();

// The ways out of the scene.
void GoToLobby();
// Goes to the lobby when the map has no further level.
void GoToNextLevel();
bool HasNextLevel();

}  // namespace ZtGame::BrainLevel
