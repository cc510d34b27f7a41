#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/singleton.h"
#include "game/data/map/map_level_data.h"
#include "game/prelude.h"

namespace ZtGame {

// The chapters of the map from its top down, so the first chapter comes last.
using MapChapters = std::vector<MapChapterData>;

// Where the chapter map gets its chapters. Normal play connects nothing, so there the map is empty.
struct MapChapterSource : Singleton<MapChapterSource> {
  std::function<MapChapters()> load = [] { return MapChapters(); };
};

// Ten levels of the level table for each chapter, below a closing chapter without levels. After a level they still
// show the state in which it was entered, from which the map's opening plays on.
MapChapters MakeChaptersFromTables();

// Where a level is on the map.
struct MapLevelPlace {
  int dataIndex = 0;   // of its chapter; the number of chapters when none holds it
  int levelIndex = 0;  // in its chapter, counted from 1; 0 when none holds it
  MapLevelData level;

  bool IsOnMap() const { return levelIndex > 0; }
};

MapLevelPlace GetDataIndexFromLevelId(const MapChapters& chapters, int levelId);
MapLevelPlace FindPlayingLevel(const MapChapters& chapters);

MapLevelStatus StatusOfLevel(int levelId, int currentLevelId);

}  // namespace ZtGame
