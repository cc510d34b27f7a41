/*
 * Puts the PreviewExit template into the current scene and connects its Leave button to the home
 * lobby, which gets an empty record.
 */
#include "game/app/preview_exit.h"

#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "engine/ui/button.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/prelude.h"

namespace ZtGame {

void AddPreviewExit() {
  Node& exit = Instantiate("PreviewExit", World::Instance().Scene());
  exit.At<Button>("Leave").onClick.Connect(exit, [] { GoToScene::ToLobbyLevelScene({}); });
}

}  // namespace ZtGame
