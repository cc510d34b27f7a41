#include "framework/assets/asset_bundle_cache_manager.h"

#include "engine/core/content_files.h"
#include "tests/support/framework_fixture.h"

namespace ZtFramework {
namespace {

using AssetCache = tests::FrameworkFixture;

TEST_F(AssetCache, EachKindOfMissingAssetHasItsAnswer) {
  WriteContent("templates/SomeThing.xml", "<node/>");
  AssetBundleCacheManager& assets = AssetBundleCacheManager::Instance();
  EXPECT_EQ(assets.GetSpriteSync("logo")->name, "logo");
  EXPECT_EQ(assets.GetSpriteSync("nothing")->name, "No_Image");
  EXPECT_EQ(assets.LoadBackGroundImage("nothing"), nullptr);
  EXPECT_EQ(assets.GetGameObjectSync("something")->Instantiate(Scene()).Parent(), &Scene());
  EXPECT_FALSE(assets.GetGameObjectSync("nothing"));
  EXPECT_EQ(assets.GetFontMaterial("seguisb SDF Material GreenLine (Instance)"), "button_green");
  EXPECT_FALSE(assets.GetFontMaterial("nothing"));
  EXPECT_THROW(assets.LoadAtlas(std::vector<std::string>{"board", "nothing"}).Result(), ContentError);
}

}  // namespace
}  // namespace ZtFramework
