/*
 * Checks how TransformAssetManager looks up nodes that are registered by enum or by the same name
 * as text. A persistent node wins over a scene node of that name, and a destroyed node reads as
 * null.
 */
#include "game/data/transform_asset_manager.h"

#include "tests/support/engine_fixture.h"

namespace ZtGame {
namespace {

using TransformAssetManagerTest = tests::EngineFixture;

TEST_F(TransformAssetManagerTest, APersistentNodeHidesASceneNodeAndADestroyedOneReadsAsNull) {
  auto& nodes = TransformAssetManager::Instance();
  engine::Node& persistent = Scene().AddChild("persistent");
  engine::Node& button = Scene().AddChild("button");
  nodes.SetPersistentTransform(EnumTransformName::AnimationLayer, persistent);
  nodes.SetTransform("AnimationLayer", button);
  nodes.SetTransform(EnumTransformName::GameStartButton, button);
  EXPECT_EQ(nodes.GetTransform("AnimationLayer").Get(), &persistent);
  EXPECT_EQ(nodes.GetTransform("GameStartButton").Get(), &button);

  // Clearing drops the scene's entry but must leave the persistent one in place.
  nodes.ClearTransform(EnumTransformName::AnimationLayer);
  button.Destroy();
  Step();
  EXPECT_EQ(nodes.GetTransform(EnumTransformName::AnimationLayer).Get(), &persistent);
  EXPECT_FALSE(nodes.GetTransform(EnumTransformName::GameStartButton));
}

}  // namespace
}  // namespace ZtGame
