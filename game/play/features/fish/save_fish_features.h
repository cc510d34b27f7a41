#pragma once

#include <memory>

#include "game/play/features/i_features.h"

namespace ZtGame {

struct IGameSceneData;

// The feature of a save-the-fish level: keys, water barrels or magic bottles as its row says, but always keys in a
// challenge. Null for any other level, and for one whose row is missing, which is logged.
std::unique_ptr<IFeatures> MakeSaveFishFeature(const IGameSceneData& level);

}  // namespace ZtGame
