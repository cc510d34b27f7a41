/*
 * Finds the current brain level through the scene record and leads out of the scene. Nothing is
 * cached: Row asks Id, and Id pulls the record again on each call.
 */
#include "game/play/brain/brain_level.h"

#include "game/app/scenes/go_to_scene.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/map/game_map_data_manager.h"

namespace ZtGame::BrainLevel {

std::shared_ptr<ToGameSceneData> Record() {
  return SceneDataTunnel::Instance().PullData<ToGameSceneData>(EnumSceneName::GameScene);
}

int Id() {
  const auto record = Record();
  return record ? record->IntLevelId() : 0;
}

const BrainGameLevelConfig* Row() {
  const auto rows = TableRows<BrainGameLevelConfig>("map_gamelevel_brain");
  return FindBy(rows, &BrainGameLevelConfig::LevelId, Id());
}

void GoToLobby() {
  ToLobbySceneData data;
  data.IsGameSuccess = true;
  GoToScene::ToLobbyLevelScene(std::move(data));
}

bool HasNextLevel() {
  GameMapDataManager& map = GameMapDataManager::Instance();
  // Tests the configuration, not the next-level data, because that data alone does not prove that
  // the level can be found in the map.
  return map.GetMapGameLevelConfig(map.GetNextGameLevelData().LevelId) != nullptr;
}

void GoToNextLevel() {
  // Checked first, so that ToLevel is not asked for a level without a configuration.
  if (!HasNextLevel()) return GoToLobby();
  const MapLevelData next = GameMapDataManager::Instance().GetNextGameLevelData();
  GoToScene::ToLevel(next.LevelId, next.GameType);
}

}  // namespace ZtGame::BrainLevel
