#pragma once

#include <optional>

#include "engine/core/singleton.h"
#include "game/data/config/fill_config.h"
#include "game/data/config/level_config.h"
#include "game/data/ids/enums.h"

namespace ZtGame {

// The values of the remote setting "tile_filldata": where the boards of map levels come from.
enum class EnumTileFillData { Old = 1, New = 2, AI = 3, Explore = 4 };

// Looks up the configuration rows that level generation and a few level features need. Missing rows are null.
class GameSceneConfigMgr : public engine::Singleton<GameSceneConfigMgr> {
 public:
  // The remote setting; `New` while it is unset.
  static EnumTileFillData FillSource();

  // The fill id and line that the new-fill table gives a map level for the player's country group.
  std::optional<MapInfo> IsNewFillData(TileGameType gameType, int levelId) const;

  // The curve row by line number; none when the fill id has no rows.
  std::optional<CurveLineInfoConfig> GetSeedBaseInfo(int fillId, int diffLevel) const;
  // The curve row by win rate; a default row when the fill id has none.
  CurveLineInfoConfig GetSeedBaseInfo(int fillId, float diffValue) const;
  // The row by line number, or else that default row.
  CurveLineInfoConfig GetSeedBaseInfoOrDefault(int fillId, int diffLevel) const;

  struct DiffLineValue {
    int seed = 1000;
    float difficulty = 1;
  };
  // The fill id's point on the built-in difficulty line.
  DiffLineValue GetDiffLineValue(int fillId) const;

  const NormalLevelConstFill* LevelConstFill(int fillId) const;
  // The tiles that a level's tutorial points at.
  const NormalLevelConstFill* LevelConstHandle(int fillId) const;
  const SaveFishKeyConfig* GetSaveFishKeyConfig(int saveFishLevelId) const;
  const GameCollectEvent* GetCollectEvent(int collectId) const;
  const DifficultyEvent* GetDifficultyEvent(int difficultyId) const;
};

}  // namespace ZtGame
