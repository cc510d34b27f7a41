/*
 * Shows short messages that pop up, hold and fade. A toast is a single node that is used again:
 * opening it ends the running sequence, sets the place and calls `Play`, which leaves it at scale
 * 0. The fading tip and the arrow tips play once and destroy their nodes. An arrow tip is built
 * for each call and set beside its target by its pivot.
 */
#include "game/dialogs/tips/text_tips.h"

#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "framework/ui/text/rich_text_widget_extend.h"
#include "game/data/transform_asset_manager.h"

namespace ZtGame {
namespace {

constexpr float kPopTime = 0.1f;
constexpr float kHoldTime = 1;
constexpr float kToastDriftTime = 2;
constexpr float kToastFadeTime = 0.5f;
constexpr float kTipFadeTime = 1;
constexpr float kTipLinger = 0.1f;
constexpr float kScreenMargin = 8;

struct ArrowSide {
  std::string_view arrow;
  Vec2 pivot;
};

// In the order of `EnumDirection`.
constexpr ArrowSide kArrowSides[] = {{"arrow_left", {-0.25f, 0.5f}},
                                     {"arrow_right", {1.2f, 0.5f}},
                                     {"arrow_top", {0.5f, 1.65f}},
                                     {"arrow_bottom", {0.5f, -0.65f}}};

// Joins the fades so that they run side by side. Graphics added to the node after this call are
// not included.
Tween FadeOutGraphics(Node& node, float seconds) {
  Sequence fade(node);
  for (Graphic* graphic : node.GetAllInChildren<Graphic>()) fade.Join(TweenAlpha(graphic, 0, seconds));
  return fade;
}

// The node lives for 0.1 + 1 + 1 + 0.1 = 2.2 seconds from here, so a caller must not keep a plain
// reference to it.
void ShowBrieflyAndDestroy(Node& node) {
  Sequence(node)
      .Append(TweenScale(node, 1, kPopTime))
      .AppendInterval(kHoldTime)
      .Append(FadeOutGraphics(node, kTipFadeTime))
      .AppendInterval(kTipLinger)
      .OnComplete([&node] { node.Destroy(); });
}

// Slides a bubble that hangs over a side of the screen back in, leaving its arrow where it points.
void KeepOnScreen(Node& bubble, Node& arrow) {
  const Rect rect = bubble.ScreenRect();
  // A bubble that fits between the margins needs at most one of the two terms. A left edge at -12
  // gives 8 + 12 = 20, a shift to the right.
  const float shift =
      std::max(0.0f, kScreenMargin - rect.min.x) + std::min(0.0f, kDesignSize.x - kScreenMargin - rect.max.x);
  const Vec2 arrowPlace = arrow.ScreenPosition();
  // A smaller pivot moves the body right while the position stays: 20 on a width of 200 takes 0.1
  // off. The arrow moves along with the body, which is why its place is noted before and restored
  // after.
  bubble.SetPivot(bubble.Pivot() - Vec2{shift / rect.Size().x, 0});
  arrow.SetScreenPosition(arrowPlace);
}

}  // namespace

void TextTipAnimation::OnCreate() {
  text_ = GetNode().GetInChildren<Text>();
  text_->SetText("");
}

void TextTipAnimation::Open(std::string_view text, float startY, float moveY) {
  BindLocal(text_, text);
  Open(startY, moveY);
}

// Keeps the current text and the horizontal position; only the height is set.
void TextTipAnimation::Open(float startY, float moveY) {
  // Ends a sequence that is still running, so that two do not move the same node.
  sequence_.Complete();
  GetNode().SetLocalPosition({GetNode().LocalPosition().x, startY});
  Play(moveY);
}

void TextTipAnimation::OpenWithWorldSpacePosition(std::string_view text, Vec2 startPos, float moveY) {
  BindLocal(text_, text);
  sequence_.Complete();
  GetNode().SetWorldPosition(startPos);
  Play(moveY);
}

void TextTipAnimation::Play(float moveY) {
  Node& node = GetNode();
  node.SetActive(true);
  node.SetScale(0);
  // The fade of the previous run left the graphics at alpha 0.
  for (Graphic* graphic : node.GetAllInChildren<Graphic>()) graphic->SetAlpha(1);
  // Takes 3.6 seconds in all. It ends by scaling to 0 instead of destroying, so the node can be
  // opened again.
  sequence_ = Sequence(this)
                  .Append(TweenScale(node, 1, kPopTime))
                  .Append(TweenMoveY(node, Space::Local, moveY, kToastDriftTime))
                  .AppendInterval(kHoldTime)
                  .Append(FadeOutGraphics(node, kToastFadeTime))
                  .OnComplete([&node] { node.SetScale(0); });
}

void TextTipFadeAnimation::Open() {
  Node& node = GetNode();
  node.SetActive(true);
  // Clears older tweens before the scale is set, or they could change it again.
  KillTweens(node);
  // The pop in the shared sequence starts at its target here, so it only adds its 0.1 seconds to
  // the hold.
  node.SetScale(1);
  ShowBrieflyAndDestroy(node);
}

// A plain message wins over a key; with neither, the label keeps the template's text.
void TextTipWithArrowDirection::SetData(const TextTipWithArrowData& data) {
  // Without a registered animation layer the bubble goes straight into the scene.
  const Ref<Node> layer = TransformAssetManager::Instance().GetTransform(EnumTransformName::AnimationLayer);
  Node& bubble = Instantiate("TextTipWithArrow", layer ? *layer : World::Instance().Scene());
  Text& label = bubble.At<Text>("TextPro");
  if (!data.ShowMsg.empty()) {
    SetLocalWithString(label, data.ShowMsg);
  } else if (!data.ShowMsgKey.empty()) {
    BindLocal(label, data.ShowMsgKey);
  }
  // The direction is used as an index, so the table and the enum must change together.
  const ArrowSide& side = kArrowSides[static_cast<int>(data.Direction)];
  for (const ArrowSide& other : kArrowSides) bubble.At(other.arrow).SetActive(&other == &side);
  // The pivot may lie outside the bubble: -0.25 puts the target a quarter of the width left of the
  // body, which leaves room for the arrow.
  bubble.SetPivot(side.pivot);
  bubble.SetWorldPosition(data.WorldPos);
  if (data.Direction == EnumDirection::Top || data.Direction == EnumDirection::Bottom) {
    KeepOnScreen(bubble, bubble.At(side.arrow));
  }
  // Comes after `KeepOnScreen`, which divides by the bubble's width on screen and needs it at full
  // size.
  bubble.SetScale(0);
  ShowBrieflyAndDestroy(bubble);
}

}  // namespace ZtGame
