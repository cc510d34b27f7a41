#pragma once

#include <string>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/text/text_bitmap.h"
#include "framework/ui/components/anonymity_tween_behaviour.h"

namespace ZtFramework {

// Shows a text as a picture in `image`. The hidden label `text` gives its size, alignment, font size and colour.
// A render that fails leaves the image as it was.
class TextBitmap : public AnonymityTweenBehaviour {
 public:
  Ref<Image> image;
  Ref<Text> text;
  // The text last asked for.
  std::string textString;

  // These three show a text that is not cached in the next frame.
  void SetTextStringAndroid(std::string value, TextOverflow overflow);
  void SetTextString(std::string value) { SetTextStringAndroid(std::move(value), TextOverflow::Shrink); }
  void SetTextStringEllipsize(std::string value) { SetTextStringAndroid(std::move(value), TextOverflow::Ellipsis); }

  void SetTextStringSync(std::string value);
  // These three size the image to the text, on an axis that is given as 0.
  void SetTextStringAutoScalingAndroidSync(std::string value, int width, int height);
  void SetTextStringHeightAutoScalingSync(std::string value, int maxWidth) {
    SetTextStringAutoScalingAndroidSync(std::move(value), maxWidth, 0);
  }
  void SetTextStringWidthAutoScalingSync(std::string value) { SetTextStringHeightAutoScalingSync(std::move(value), 0); }
  // Shows the text in the label itself, to compare the two.
  void SetTextStringEditor(std::string value);

  Vec2 GetTextSizeDelta() const { return image->GetNode().SizeDelta(); }
  Vec2 GetTextSizeDeltaEditor() const { return glm::trunc(text->GetNode().Size()); }

  // Fades the picture to white or, for false, to grey.
  void RoundTurnInOut(bool inout);

  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnTeardown() override;

  bool ShowCached(const std::string& key);
  // A 0 in `box` leaves that axis to the text.
  void Render(const std::string& key, Vec2 box, TextOverflow overflow);
  void SetImageSprite(const Picture& picture, Vec2 size);

  Tween pendingRender_;
};

}  // namespace ZtFramework
