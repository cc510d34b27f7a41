/*
 * Builds three developer panels inside nodes that the level scene already holds. For each, a
 * template's children are moved into the node, the component that drives them is added and a
 * button in the window's content is made to open it. The generator panel binds its own opening
 * button in InitData, so the other two are bound here.
 */
#include "tools/panels/level_tools.h"

#include "engine/draw/canvas.h"
#include "engine/templates/templates.h"
#include "game/lobby/lobby_ui.h"
#include "game/play/window/game_window.h"
#include "tools/panels/curve_line_info_dialog.h"
#include "tools/panels/handle_game_test.h"
#include "tools/panels/test_canvas.h"

namespace ZtGame {
namespace {

// Above the board and its shield, below the dialogs.
constexpr int kPanelOrder = 30;

// The scene has an empty node for each panel, which takes over the template's children.
Node& Furnish(Node& panel, std::string_view templateName) {
  Node& built = Instantiate(templateName, panel);
  for (Node* child : built.Children()) child->SetParent(panel, KeepPlace::Local);
  // What remains is the template's emptied root; its children now belong to the panel and outlive
  // it.
  built.Destroy();
  auto& canvas = panel.GetOrAdd<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kPanelOrder);
  return panel;
}

}  // namespace

void LevelTools::OnCreate() {
  const Node& scene = *GetNode().Parent();
  auto& window = scene.At<GameWindow>("GameWindow");
  const Node& content = window.GetNode().At("UIContent");
  for (const char* button : {kGeneratorButton, kCurvesButton, kReplayButton}) content.At(button).SetActive(true);

  // The template has to be in place before InitData, which looks up the panel's fields and buttons
  // by path.
  Furnish(*window.object_Info, "GeneratorPanel").Add<HandleGameTest>().InitData(window);

  Node& curves = Furnish(content.At("GameObject_linesInfo"), "CurvePanel");
  curves.Add<CurveLineInfoDialog>().gameWindow = window;
  BindClick(content.At(kCurvesButton), curves, [&curves] { curves.SetActive(true); });

  Node& replay = Furnish(scene.At("TestCanvas"), "ReplayPanel");
  replay.Add<TestCanvas>();
  BindClick(content.At(kReplayButton), replay, [&replay] { replay.SetActive(true); });
}

}  // namespace ZtGame
