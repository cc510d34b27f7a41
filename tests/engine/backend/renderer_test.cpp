/*
 * Draws small scenes into an offscreen bitmap and reads single pixels back, to check letterboxing,
 * masks, grey images and the merging of draw calls. The design screen is 720 by 1280, so a capture
 * 128 pixels high shows it at a tenth of its size.
 */
#include "engine/backend/letterbox.h"
#include "engine/backend/offscreen.h"
#include "engine/draw/canvas.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/image.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using RendererTest = tests::EngineFixture;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

TEST_F(RendererTest, LetterboxesClipsAndGreys) {
  Node& backdrop = Scene().AddChild("Backdrop");
  backdrop.Stretch();
  backdrop.Add<Image>();
  Node& mask = Scene().AddChild("UpperHalf");
  mask.SetAnchors({0, 0.5f}, {1, 1});
  mask.Add<RectMask>();
  const Picture red(Bitmap(2, 2, kRed), kDesignSize);
  Image& image = mask.AddChild("Red").Add<Image>();
  image.SetSprite(red.GetSprite());
  // Four times the screen in size, so the edges seen in the capture come from the mask and the
  // letterbox, not from the image.
  image.GetNode().SetSize(kDesignSize * 4.0f);

  Offscreen screen(160, 128);  // The picture is 72 pixels wide, from 44 on.
  const Bitmap shot = screen.Capture();
  // The mask's lower edge falls at row 64 of 128: row 62 is still red, row 65 shows the white
  // backdrop.
  EXPECT_EQ(shot.At(45, 62), kRed);
  EXPECT_EQ(shot.At(114, 65), kWhite);
  EXPECT_EQ(shot.At(43, 10), shot.At(116, 100));
  EXPECT_LT(shot.At(43, 10)[0], 32);

  image.SetGrey(true);
  // Pure red turns into 76, which is 0.299 of 255.
  EXPECT_EQ(screen.Capture().At(80, 30), (Pixel{76, 76, 76, 255}));
}

TEST_F(RendererTest, BatchesMergeOnlyWhereThePictureStaysTheSame) {
  const Picture red(Bitmap(2, 2, kRed), Vec2(100));
  const auto place = [&](const Sprite* sprite, float x, float size) {
    Node& node = Scene().AddChild("Shape");
    node.Add<Image>().SetSprite(sprite);
    node.SetPlacement({.anchoredPosition{x, 0}, .sizeDelta{size, size}});
  };
  const auto drawCalls = [] {
    DrawList list;
    DrawOrder::Instance().Draw(list);
    return list.batches.size();
  };
  for (const float x : {-240.0f, 0.0f, 240.0f}) {
    place(red.GetSprite(), x, 200);
    place(nullptr, x, 120);
  }
  // The pairs lie apart, so the three red plates merge into one batch and the three white ones
  // into another.
  EXPECT_EQ(drawCalls(), 2u);
  place(red.GetSprite(), 0, 40);
  // The small red square lies on a white one and has to be drawn after it, so it cannot join the
  // first red batch.
  EXPECT_EQ(drawCalls(), 3u);

  const Bitmap shot = Offscreen(72, 128).Capture();
  // Ten units to a pixel: column 36 is inside the small square, 40 is beyond its half width of 20,
  // and 60 and 68 are about 245 and 325 units from the centre, on the right pair's white and red.
  EXPECT_EQ(shot.At(36, 64), kRed);
  EXPECT_EQ(shot.At(40, 64), kWhite);
  EXPECT_EQ(shot.At(60, 64), kWhite);
  EXPECT_EQ(shot.At(68, 64), kRed);
}

TEST(LetterboxTest, FindsTheScreenPointOfAPixel) {
  // Scale 0.5 makes the picture 360 wide, so it starts at 320. Pixel rows count downwards and
  // screen points upwards, hence 1280 for row 0.
  EXPECT_EQ(Letterbox({1000, 640}).ToScreen({320, 0}), Vec2(0, 1280));
  EXPECT_EQ(Letterbox({1440, 3000}).ToScreen({1440, 2780}), Vec2(720, 0));
}

}  // namespace
}  // namespace engine
