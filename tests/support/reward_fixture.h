#pragma once

#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "framework/audio/game_audio_manager.h"
#include "game/app/game_start.h"
#include "game/data/transform_asset_manager.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "tests/support/player_fixture.h"

namespace tests {

// A new player on an empty scene, with the reward hub and the audio that outlive it.
class RewardFixture : public PlayerFixture {
 protected:
  RewardFixture() {
    ZtGame::RegisterGame();
    engine::Node& root = engine::World::Instance().Root();
    engine::Instantiate("AnimationLayer", root);
    root.AddChild("Audio").Add<ZtGame::GameAudioManager>();
  }

  static ZtGame::AnimationMoboManager& Hub() { return ZtGame::AnimationMoboManager::Instance(); }
  static engine::Node* Find(std::string_view path) { return engine::World::Instance().FindActive(path); }
  // Empty while there is no such label.
  static std::string TextOf(std::string_view path) {
    const engine::Node* label = Find(path);
    return label ? label->Require<engine::Text>().GetText() : "";
  }
  // The nodes on the animation layer beyond its own two.
  static int NodesOnLayer() { return Hub().Layer().ChildCount() - 2; }

  static void TapScreen() { Click(engine::kDesignSize * 0.5f); }
  // Opens and claims the chest that is arriving, and waits for its rewards to land.
  static void TapThroughChest() {
    StepSeconds(1);
    ASSERT_EQ(TextOf("claimTxt"), "Tap to open");
    TapScreen();
    StepSeconds(1.8f);
    ASSERT_EQ(TextOf("claimTxt"), "Tap to claim");
    TapScreen();
    StepSeconds(1.5f);
  }

  static void LeaveScene() {
    engine::World& world = engine::World::Instance();
    world.ReplaceScene(world.Root().AddChild("Next"));
    Step(3);
  }
};

}  // namespace tests
