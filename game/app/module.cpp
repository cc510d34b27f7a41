/*
 * Registers the app's components and developer screens with their two singletons. Two of the
 * screens name a scene to open, while the third runs a callback instead.
 */
#include "game/app/module.h"

#include "engine/scene/world.h"
#include "engine/templates/component_registry.h"
#include "game/app/dev_screens.h"
#include "game/app/scenes/scene_starter.h"
#include "game/app/scenes/start_loading.h"
#include "game/app/scenes/transition_loading.h"
#include "game/app/splash_behaviour.h"

namespace ZtGame {

void RegisterAppModule() {
  ComponentRegistry& components = ComponentRegistry::Instance();
  components.Add<SceneStarter>();
  components.Add<SplashBehaviour>();
  components.Add<StartLoading>();
  components.Add<TransitionLoading>();

  DevScreens& screens = DevScreens::Instance();
  screens.Add({.Name = "home", .Scene = EnumSceneName::LobbyHome});
  screens.Add({.Name = "level", .Scene = EnumSceneName::GameScene});
  // The transition screen is looked up when the callback runs, not at registration, so it need not
  // exist yet here.
  screens.Add("saying", [] { World::Instance().Root().GetInChildren<TransitionLoading>()->ShowRandomSaying(); });
}

}  // namespace ZtGame
