/*
 * Registers the tool panels as components and adds development screens that open them. Three of
 * the screens start the game scene and press a button of the game window; the AI panel is
 * instantiated straight into the current scene.
 */
#include "tools/module.h"

#include "engine/scene/world.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/window/game_window.h"
#include "tools/panels/level_tools.h"
#include "tools/panels/test_ai_server.h"

namespace ZtGame {
namespace {

// A level without tutorial or special tiles.
constexpr int kPlainLevel = 7;

// A level with the panel that this button opens.
void AddPanelScreen(std::string name, const char* button) {
  // Falls back on the plain level only when no level was requested, so that a requested one is
  // kept.
  const auto prepare = [] {
    if (DevProgress::RequestedLevel() == 0) DevProgress::PrepareLevel(kPlainLevel);
  };
  // Keeps the bare pointer until the screen opens, so `button` must live that long, as a string
  // constant does.
  const auto open = [button] {
    TileItemManager::Instance().gameWindow->GetNode().At("UIContent").At<Button>(button).onClick.Emit();
  };
  DevScreens::Instance().Add({std::move(name), EnumSceneName::GameScene, prepare, open});
}

}  // namespace

void RegisterToolsModule() {
  ComponentRegistry::Instance().Add<LevelTools>();
  ComponentRegistry::Instance().Add<TestAIServer>();
  AddPanelScreen("dev-generator", LevelTools::kGeneratorButton);
  AddPanelScreen("dev-curves", LevelTools::kCurvesButton);
  AddPanelScreen("dev-replay", LevelTools::kReplayButton);
  DevScreens::Instance().Add("dev-ai", [] { Instantiate("AiTestPanel", World::Instance().Scene()); });
}

}  // namespace ZtGame
