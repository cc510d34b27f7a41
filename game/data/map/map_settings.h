#pragma once

#include "game/data/map/double_star.h"

// The client settings that pace the map, with their defaults.
namespace ZtGame::MapSettings {

int ChallengeUnlockLevel();
int BannerUnlockLevel();
DoubleStarSettings DoubleStar();

}  // namespace ZtGame::MapSettings
