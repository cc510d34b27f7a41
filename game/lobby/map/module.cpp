/*
 * Registers the map's components and a set of developer screens that each stage one situation on
 * it. A screen's Prepare step connects the chapter source to the level table and sets the
 * progress, and its Open step fits the home scene to the map. The screens for won levels also push
 * the arrival data that the lobby scene takes for a player coming back from a level.
 */
#include "game/lobby/map/module.h"

#include "engine/scene/world.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/ids/const.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/lobby/icons/activity_icons.h"
#include "game/lobby/map/init_map_scroller.h"

namespace ZtGame {
namespace {

constexpr int kChestLevel = 5;
constexpr int kFishLevel = 8;
constexpr int kBrainLevel = 9;

void ConnectChapters() { MapChapterSource::Instance().load = MakeChaptersFromTables; }

// Comes back from the level as its winner.
void Win(int level) {
  ConnectChapters();
  DevProgress::SkipToLevel(level);
  GameMapDataManager& map = GameMapDataManager::Instance();
  // Follows the order of real play: the level is reached, then started, then passed.
  map.StartGameToRecord(level);
  map.LevelPassed(level);
  ToLobbySceneData arrival;
  arrival.GameLevel = level;
  // A level without a reward to take leaves SuccessData at its default.
  if (map.CanTakeLevelReward(level))
    arrival.SuccessData = {.LevelRewards = map.GetLevelReward(level), .CollectionData = {{Const::LEVEL_FAKE_CHEST, 1}}};
  SceneDataTunnel::Instance().PushData(std::move(arrival));
}

// No row of the level table is a brain-training level, so this makes one.
void ReachBrainLevel() {
  DevProgress::SkipToLevel(kBrainLevel);
  MapChapterSource::Instance().load = [] {
    MapChapters chapters = MakeChaptersFromTables();
    // The chapters run from the top down, so the first one is at the back, and its ninth level has
    // index 8. With fewer rows in the table, at() throws.
    chapters.back().LevelDatas.at(kBrainLevel - 1).GameType = EnumGameFeature::BrainTrain;
    return chapters;
  };
}

// The map has start buttons of its own, and the rescued fish need an icon to fly to.
void FitHomeToMap() {
  // Looks its nodes up in the current scene, so the home scene must be loaded before this runs.
  const Node& ui = World::Instance().Scene().At("MapContainer/UI");
  ui.At("Play").SetActive(false);
  Node& icon = Instantiate("ActivityIconPrefab", ui.At("rightIcons"));
  icon.Add<ActivityIconSaveFish>().SetPresentUIData({.IsUnlock = true, .EndUpdateTime = 3});
}

void AddScreen(std::string name, Action prepare) {
  DevScreens::Instance().Add({.Name = std::move(name), .Prepare = std::move(prepare), .Open = FitHomeToMap});
}

}  // namespace

void RegisterChapterMap() {
  ComponentRegistry& components = ComponentRegistry::Instance();
  components.Add<InitMapScroller>();
  components.Add<SpecialChapterView>();
  components.Add<LastChapterView>();
  components.Add<LockedMapChapterView>();

  AddScreen("map", ConnectChapters);
  AddScreen("map-chest", [] { Win(kChestLevel); });
  AddScreen("map-fish", [] { Win(kFishLevel); });
  // The tenth level fills the first chapter and is therefore its end level.
  AddScreen("map-chapter", [] { Win(MapChapterView::MaxLevelNodeCount); });
  AddScreen("map-brain", ReachBrainLevel);
}

}  // namespace ZtGame
