/*
 * Builds the map's chapters from the level table and looks levels up in them. Each row becomes one
 * level, whose status comes from comparing its id with that of the level being played. The rows
 * are cut into chapters in table order, and the whole list is then turned over. Both lookups share
 * one linear search and differ only in the test they pass to it.
 */
#include "game/lobby/map/map_chapters.h"

#include <algorithm>

#include "game/data/map/game_map_data_manager.h"
#include "game/lobby/map/map_chapter_view.h"

namespace ZtGame {
namespace {

MapLevelPlace FindLevel(const MapChapters& chapters, const std::function<bool(const MapLevelData&)>& matches) {
  int dataIndex = 0;
  for (const MapChapterData& chapter : chapters) {
    const auto level = std::ranges::find_if(chapter.LevelDatas, matches);
    if (level != chapter.LevelDatas.end())
      return {dataIndex, static_cast<int>(level - chapter.LevelDatas.begin()) + 1, *level};
    ++dataIndex;
  }
  // The index has counted past the last chapter, and the level index stays 0, so IsOnMap answers
  // false.
  return {.dataIndex = dataIndex};
}

MapLevelData LevelOf(const MapGameLevelConfig& row, int playingLevelId) {
  const MapLevelStatus status = StatusOfLevel(row.LevelId, playingLevelId);
  const auto chest = status == MapLevelStatus::FINISHED ? MapLevelChestStatus::Token : MapLevelChestStatus::UnToken;
  return {.LevelId = row.LevelId,
          .GameType = static_cast<EnumGameFeature>(row.GameType),
          .LevelStatus = status,
          .ChestStatus = row.Rewards.empty() ? MapLevelChestStatus::None : chest,
          .IsSolid = row.IsSolid > 0};
}

}  // namespace

MapChapters MakeChaptersFromTables() {
  GameMapDataManager& map = GameMapDataManager::Instance();
  const int playingLevelId = map.EnterLevelId() > 0 ? map.EnterLevelId() : map.GetCurrentPlayingLevel();
  MapChapters chapters;
  for (const MapGameLevelConfig& row : map.GetMapGameLevelConfig()) {
    // The eleventh row finds the first chapter full with ten levels and opens the second. The last
    // chapter made here may hold fewer.
    if (chapters.empty() || chapters.back().LevelDatas.size() == MapChapterView::MaxLevelNodeCount)
      chapters.emplace_back();
    chapters.back().LevelDatas.push_back(LevelOf(row, playingLevelId));
  }
  // Must run before the closing chapter is added, since that one has no last level to mark. Each
  // chapter made above has at least one.
  for (MapChapterData& chapter : chapters) chapter.LevelDatas.back().IsEndLevel = true;
  chapters.emplace_back();
  std::ranges::reverse(chapters);
  return chapters;
}

MapLevelPlace GetDataIndexFromLevelId(const MapChapters& chapters, int levelId) {
  return FindLevel(chapters, [levelId](const MapLevelData& level) { return level.LevelId == levelId; });
}

MapLevelPlace FindPlayingLevel(const MapChapters& chapters) {
  return FindLevel(chapters, [](const MapLevelData& level) { return level.LevelStatus == MapLevelStatus::PLAYING; });
}

MapLevelStatus StatusOfLevel(int levelId, int currentLevelId) {
  if (levelId == currentLevelId) return MapLevelStatus::PLAYING;
  return levelId < currentLevelId ? MapLevelStatus::FINISHED : MapLevelStatus::LOCK;
}

}  // namespace ZtGame
