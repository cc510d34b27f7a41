#pragma once

#include <vector>

#include "game/data/config/fill_config.h"
#include "game/data/config/level_config.h"
#include "game/levelgen/fill_request.h"
#include "game/levelgen/rules/seeded_random.h"

// What the fills have in common in their dealings with the rest of the game.
namespace ZtGame::FillSupport {

// A generator for draws that no seed decides.
SeededRandom Chance();

// The map level's row; one with only the requested fill id when there is none, as in a developer's test.
MapGameLevelConfig MapRow(const FillRequest& request);

// The level's constant-fill row, when it asks for one.
const NormalLevelConstFill* ConstFillRow(const FillRequest& request);

// Picks the level's faces; a map level's pick is remembered. Empty when too few faces are unlocked.
std::vector<int> PickFaces(const FillRequest& request, int count);

// Whether the level is the first that the player has not won.
bool IsFrontier(int levelId);

bool IsOnline();

// Reports, for the levels that the AI service may seed, whether it did.
void ReportSeedSource(int levelId, bool isFromServer);

// Remembers and reports the seed of a map level; `info` holds the curve, the bot value and the difficulty level.
void RecordSeed(int levelId, int seed, int kinds, std::vector<int> info, float diffValue);

}  // namespace ZtGame::FillSupport
