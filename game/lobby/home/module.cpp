#include "game/lobby/home/module.h"

#include "engine/templates/component_registry.h"
#include "game/lobby/home/lobby_home.h"
#include "game/lobby/map/init_map_scroller.h"

namespace ZtGame {

void RegisterHome() {
  ComponentRegistry& components = ComponentRegistry::Instance();
  components.Add<LobbyHome>();
  components.Add<InitMapScroller>();
  components.Add<SpecialChapterView>();
  components.Add<LastChapterView>();
  components.Add<LockedMapChapterView>();
}

}  // namespace ZtGame
