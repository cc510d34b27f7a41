/*
 * Starts a chosen level with the developer tools switched on, and gives panel tests short ways to
 * fill a field and read a label, both of which must already be in the scene.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/text_input.h"
#include "framework/startup/global_info.h"
#include "game/app/dev_progress.h"
#include "tests/support/board_fixture.h"
#include "tools/module.h"

namespace tests {

// A level with the developer panels, which are worked by taps.
class PanelFixture : public BoardFixture {
 protected:
  void StartWithTools(int level) {
    ZtGame::RegisterToolsModule();
    // The switch and the level are set in the preparation step, so the level already opens with
    // its panels.
    StartPrepared([level] {
      ZtFramework::DeployOption::Instance().developerTools = true;
      ZtGame::DevProgress::PrepareLevel(level);
    });
  }

  static void Fill(std::string_view field, std::string text) {
    Find(field)->Require<engine::TextInput>().SetValue(std::move(text));
  }
  static std::string TextOf(std::string_view label) { return Find(label)->Require<engine::Text>().GetText(); }
};

}  // namespace tests
