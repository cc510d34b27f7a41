#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "game/data/config/fill_config.h"
#include "game/data/config/level_config.h"
#include "game/levelgen/rules/layout.h"
#include "tools/levels/solver/position.h"

namespace ZtGame {

bool HasFish(const MapGameLevelConfig& level);

// The layouts and tables of a content folder, and the boards that they deal. Safe to share between threads.
struct LevelContent {
  // A missing table has no rows; a malformed one throws.
  explicit LevelContent(const std::filesystem::path& folder);

  // Throws for a fill id without a layout.
  const PTilePart& Stage(int fillId) const;
  int UnlockedFaces(int level) const;
  // Events without a row are left out.
  std::vector<TileGameEvent> EventsOf(const GameLevelConfigBase& level) const;

  // In all of these, `run` decides what the dealing leaves to chance: here, where a fish level's items lie.
  Position ClassicBoard(const MapGameLevelConfig& level, int seed, int kinds, int run) const;
  Position ChallengeBoard(const GameLevelConfigBase& level, int seed, float difficulty, int run) const;
  // A board of an explore or triple fill id; the runs go through every reduction and grade.
  Position UnseededBoard(const MapGameLevelConfig& level, int run) const;

  std::map<int, PTileMap> layouts;
  std::vector<MapGameLevelConfig> levels;
  std::vector<ChallengeGameLevelConfig> challengeLevels;
  std::vector<CurveLineInfoConfig> curveRows;
  std::vector<TileGameEvent> events;
  std::vector<NormalLevelConstFill> constFills;
  std::vector<SaveFishKeyConfig> fishRows;
  std::vector<TileFillConfig> faces;
  TripleFillTable tripleKinds;
  DiffUsageConfig grades;
};

}  // namespace ZtGame
