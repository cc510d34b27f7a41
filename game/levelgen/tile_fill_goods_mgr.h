#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "game/data/config/fill_config.h"
#include "game/levelgen/pattern_selected_struct.h"

namespace ZtGame {

// Knows the faces that tiles can show, their sprites, and which of them a level uses.
class TileFillGoodsMgr : public engine::Singleton<TileFillGoodsMgr> {
 public:
  // The icon sets.
  std::span<const TileFillConfig> GetTileUnlockInfo() const;
  // Null when there is no icon set.
  const TileFillConfig* GetSelectTileIconInfo() const;

  // The faces of the selected set; their ids run from 1 to `MaxFillId`.
  std::span<const TileFillConfig> GetTileConfigs() const;
  int MaxFillId() const { return static_cast<int>(GetTileConfigs().size()); }
  // The first `count` + 1 faces.
  std::vector<int> GetUnlockTileFill(int count) const;
  std::vector<TileFillBrainConfig> GetBrainTileConfigs(int count) const;

  // The sprites of a face and of the tile behind it; empty when it has none.
  std::string GetFillIconName(int face) const;
  std::string GetFillIconBackGroundName(int face) const;

  // Players cannot choose another set, so none is ever news.
  bool NewIconUnlock() const { return false; }

  // Picks `count` of the faces unlocked on the level; none when there are too few.
  std::optional<PatternSelectedStruct> GetFillTiles(int levelId, int partId, int count) const;
};

}  // namespace ZtGame
