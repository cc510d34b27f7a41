/*
 * Draws a label's text into a bitmap and shows that in the image, while BitmapMgr keeps the
 * finished pictures by key for later requests. Most setters store the text, ask ShowCached for a
 * picture and on a miss go to Render, either at once or through a delayed call held in
 * pendingRender_. The auto-scaling setter renders without a lookup. Render shows its result
 * through SetImageSprite and then hands the picture to the cache.
 */
#include "framework/ui/text/text_bitmap.h"

#include "engine/scene/fields.h"
#include "engine/text/glyph_atlas.h"
#include "engine/tween/tweens.h"
#include "framework/assets/bitmap_mgr.h"
#include "framework/util/utility.h"

namespace ZtFramework {
namespace {

constexpr float kLeastRenderScale = 2;
constexpr float kTurnTime = 0.5f;
constexpr Color kTurnedOut = Color::Hex(0x5F5F5F);

// Bitmap pixels for one unit of the label. A screen 2700 pixels wide gives 2700 / 1080 = 2.5, and
// one 1080 wide would give 1 but is raised to 2.
float RenderScale() {
  const float screenWidth = kDesignSize.x * GlyphAtlas::Instance().pixelsPerUnit;
  return std::max(screenWidth / Utility::DESIGN_WIDTH, kLeastRenderScale);
}

}  // namespace

void TextBitmap::Describe(Fields& fields) {
  fields("image", image);
  fields("text", text);
}

void TextBitmap::OnFirstFrame() {
  image->GetNode().SetActive(true);
  text->GetNode().SetActive(false);
}

void TextBitmap::OnTeardown() {
  AnonymityTweenBehaviour::OnTeardown();
  // The image lets go of its sprite before the cache that may own the picture is destroyed.
  if (image) image->SetSprite(nullptr);
  if (BitmapMgr* cache = BitmapMgr::Existing()) cache->DestroyCache(*this);
}

// The font belongs to the main thread, so the work is put off by a frame in place of going to another thread.
void TextBitmap::SetTextStringAndroid(std::string value, TextOverflow overflow) {
  textString = std::move(value);
  // The overflow mode is part of the key because the same text looks different when it is shrunk
  // than when it ends in an ellipsis.
  const std::string key = fmt::format("{}_{}", textString, static_cast<int>(overflow));
  if (ShowCached(key)) return;
  pendingRender_ = DelayedCall(this, 0, [this, key, overflow] { Render(key, GetTextSizeDeltaEditor(), overflow); });
}

void TextBitmap::SetTextStringSync(std::string value) {
  textString = std::move(value);
  if (!ShowCached(textString)) Render(textString, GetTextSizeDeltaEditor(), TextOverflow::Clip);
}

void TextBitmap::SetTextStringAutoScalingAndroidSync(std::string value, int width, int height) {
  textString = std::move(value);
  // This path does not go through ShowCached, so it has to stop a waiting render itself.
  pendingRender_.Kill();
  Render(textString, {width, height}, TextOverflow::Ellipsis);
}

void TextBitmap::SetTextStringEditor(std::string value) {
  textString = std::move(value);
  text->SetText(textString);
  text->GetNode().SetActive(true);
}

bool TextBitmap::ShowCached(const std::string& key) {
  // Done on a hit as well as on a miss, or an older delayed render would later replace the picture
  // of the newer text.
  pendingRender_.Kill();
  const Picture* picture = BitmapMgr::Instance().GetTexture2D(*this, key);
  if (picture) SetImageSprite(*picture, GetTextSizeDeltaEditor());
  return picture != nullptr;
}

void TextBitmap::Render(const std::string& key, Vec2 box, TextOverflow overflow) {
  const float scale = RenderScale();
  Bitmap bitmap = RenderTextBitmap({.text = textString,
                                    .fontSize = static_cast<int>(text->FontSize() * scale),
                                    .color = text->GetColor(),
                                    .align = text->GetAlign(),
                                    .valign = text->GetVerticalAlign(),
                                    .width = static_cast<int>(box.x * scale),
                                    .height = static_cast<int>(box.y * scale),
                                    .overflow = overflow});
  if (bitmap.IsEmpty() || !image) return;
  // An axis left at 0 takes the bitmap's size, scaled back to units: 500 pixels at scale 2.5
  // become 200.
  const Vec2 size = box.x > 0 && box.y > 0 ? box : glm::trunc(Vec2{bitmap.width, bitmap.height} / scale);
  auto picture = std::make_unique<Picture>(std::move(bitmap), size);
  // The picture is shown first, since the next call moves its ownership to the cache.
  SetImageSprite(*picture, size);
  BitmapMgr::Instance().CacheTexture2D(*this, key, std::move(picture));
}

void TextBitmap::SetImageSprite(const Picture& picture, Vec2 size) {
  image->SetSprite(picture.GetSprite());
  // The bitmap already has the label's colour in it, so the image's own tint goes back to the
  // default.
  image->SetColor({});
  image->GetNode().SetActive(true);
  image->GetNode().SetSizeDelta(size);
}

void TextBitmap::RoundTurnInOut(bool inout) {
  // Finished tweens are removed here, so the list does not grow with every turn.
  std::erase_if(tweens, [](const Tween& tween) { return !tween.IsActive(); });
  tweens.push_back(TweenColor(image, inout ? Color() : kTurnedOut, kTurnTime));
}

}  // namespace ZtFramework
