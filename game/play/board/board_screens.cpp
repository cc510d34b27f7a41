/*
 * Registers developer screens that all open the game scene, each with an action that prepares a
 * level and, for some, one that works on the opened scene. Screens for special tiles look up a
 * fitting level in the map configuration, while the light bulb and the reel share one level.
 * Actions that need the running board's managers are given as the open action, not as the
 * preparation.
 */
#include "game/play/board/board_screens.h"

#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/hints/handle_tile_tip_manager.h"
#include "game/play/special/show_new_data_helper.h"

namespace ZtGame {
namespace {

void PrepareFirstLevelWith(const Range& kind) {
  for (const MapGameLevelConfig& level : GameMapDataManager::Instance().GetMapGameLevelConfig()) {
    // The first match in configuration order wins. If no level has the kind, nothing is prepared.
    if (std::ranges::count(ShowNewDataHelper::KindsOf(level), kind) > 0)
      return DevProgress::PrepareLevel(level.LevelId);
  }
}

void AddLevelScreen(std::string name, Action prepare, Action open = {}) {
  DevScreens::Instance().Add({std::move(name), EnumSceneName::GameScene, std::move(prepare), std::move(open)});
}

void PrepareLightBulbLevel() {
  const int unlockLevel = GoodsMgr::Instance().GetGoodsItemById(GoodsIDs::LightId)->Valid;
  // A level that was asked for explicitly takes precedence; zero or less falls back to the level
  // in the light bulb's `Valid` field.
  DevProgress::PrepareLevel(DevProgress::RequestedLevel() > 0 ? DevProgress::RequestedLevel() : unlockLevel);
}

void SpinReel() {
  constexpr int kFace = 3;
  Node& stand = TileItemManager::Instance().tra_clickPar->AddChild("Reel");
  stand.SetScale(2);
  GameEffectManager::Instance().PlayHeapEffect(stand, kFace, {});
}

}  // namespace

void RegisterBoardScreens() {
  const std::pair<const char*, Range> kinds[] = {
      {"tiles-foam", EnumTileType::Foam},       {"tiles-three-in-one", EnumTileType::ThreeInOne},
      {"tiles-seaweed", EnumTileType::Seaweed}, {"tiles-shell", EnumTileType::Shell},
      {"tiles-octopus", EnumTileType::Octopus}, {"tiles-squid", EnumTileType::Squid},
  };
  // `kind` is captured by value because the stored action outlives the local array.
  for (const auto& [name, kind] : kinds) AddLevelScreen(name, [kind] { PrepareFirstLevelWith(kind); });
  AddLevelScreen("light-bulb", PrepareLightBulbLevel, [] { HandleTileTipManager::Instance().InitLightTip(); });
  AddLevelScreen("face-reel", PrepareLightBulbLevel, SpinReel);
}

}  // namespace ZtGame
