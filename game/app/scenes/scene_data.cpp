/*
 * Fills a level's record from its id: the id is parsed as a number, and the matching configuration
 * decides the background sprites.
 */
#include "game/app/scenes/scene_data.h"

#include "framework/util/string_extention.h"
#include "game/data/map/game_map_data_manager.h"

namespace ZtGame {

int ISceneData::IntLevelId() const { return ZtFramework::StringExtention::ToInt32(levelId_); }

void ToGameSceneData::SetLevelId(std::string levelId) {
  // The text must be stored first, because IntLevelId parses the stored one.
  ISceneData::SetLevelId(std::move(levelId));
  GameMapDataManager& map = GameMapDataManager::Instance();
  if (const MapGameLevelConfig* level = map.GetMapGameLevelConfig(IntLevelId()); level && level->IsSolid > 0) {
    GameBackGround = "bg_hard_level";
    GameBackGroundTb = "bg_hard_levelTb";
    GameBackGroundLineLeft = "bg_hard_levelLine";
  } else if (const MapChapterConfig* chapter = map.GetMapChapterConfig(IntLevelId())) {
    GameBackGround = chapter->BG;
    GameBackGroundTb = chapter->BG_TB;
    GameBackGroundLineLeft = chapter->BG_LINE_LEFT;
  }
  // Both sides share one sprite. If neither a hard level nor a chapter was found, the names keep
  // their former values.
  GameBackGroundLineRight = GameBackGroundLineLeft;
}

}  // namespace ZtGame
