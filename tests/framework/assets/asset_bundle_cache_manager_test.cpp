#include "framework/assets/asset_bundle_cache_manager.h"

#include "engine/backend/offscreen.h"
#include "engine/core/content_files.h"
#include "engine/draw/image.h"
#include "engine/draw/texture_hints.h"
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
  // The lookup ignores case: the file is named SomeThing.
  EXPECT_EQ(assets.GetGameObjectSync("something")->Instantiate(Scene()).Parent(), &Scene());
  EXPECT_FALSE(assets.GetGameObjectSync("nothing"));
  EXPECT_EQ(assets.GetFontMaterial("seguisb SDF Material GreenLine (Instance)"), "button_green");
  EXPECT_FALSE(assets.GetFontMaterial("nothing"));
  // One unknown name fails the whole list, although board exists.
  EXPECT_THROW(assets.LoadAtlas(std::vector<std::string>{"board", "nothing"}).Result(), ContentError);
}

TEST_F(AssetCache, APreloadedAtlasDrawsAndIsGivenUpOnlyWithItsScene) {
  AssetBundleCacheManager& assets = AssetBundleCacheManager::Instance();
  Offscreen screen(72, 128);
  // The blank picture proves later that the sprite was really drawn.
  const Bitmap empty = screen.Capture();
  assets.LoadAtlas("board").Result();
  Image& image = Scene().Add<Image>();
  image.SetSprite(FindSprite("battle_icon_tile"));
  const Bitmap drawn = screen.Capture();
  EXPECT_NE(drawn.pixels, empty.pixels);

  int released = 0;
  TextureHints::Instance().onRelease.Connect(image, [&](Texture&) { ++released; });
  // The name given is that of the scene whose assets stay. The atlas was loaded under the current
  // scene, so this call keeps it and the one for another scene releases it.
  assets.CleanAndReset(Scene().Name());
  EXPECT_EQ(released, 0);
  assets.CleanAndReset("Elsewhere");
  EXPECT_EQ(released, 1);
  // A release must not blank images still in use: the same sprite draws the same pixels
  // afterwards.
  EXPECT_EQ(screen.Capture().pixels, drawn.pixels);
}

}  // namespace
}  // namespace ZtFramework
