/*
 * Explains one prop with a bubble above the bottom bar and a bobbing arrow above the prop's
 * button. InitPage has to run before the guide can close, because it stores the button that
 * OnHidden lowers again and starts the reading time. A touch after that hides the arrow at once,
 * while the shade and the bubble take 0.7 seconds to leave.
 */
#include "game/play/guides/prop_guide.h"

#include "engine/tween/tweens.h"
#include "framework/ui/text/rich_text_widget_extend.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

constexpr int kButtonOrder = 7;
constexpr float kBubbleAboveBar = 140;
constexpr float kArrowAboveButton = 100;
constexpr float kArrowBob = 20;
constexpr float kArrowBobTime = 0.6f;

// The keys of each prop's name and of what it does.
constexpr std::array<std::pair<const char*, const char*>, 4> kPropTexts{{{"gourglass_name", "prop_hourglass_des"},
                                                                         {"magicwand_name", "prop_wand_des"},
                                                                         {"magicglove_name", "prop_glove_des"},
                                                                         {"dice_name", "prop_dice_des"}}};

}  // namespace

void PropGuide::InitPage(const GameWindow& window, Prop prop, Node& button) {
  const Node& root = GetNode();
  button_ = button;
  Highlight(button, kButtonOrder);

  Node& bubble = root.At("GuideBg");
  // Prop's values index kPropTexts, so the two must keep the same order: Wand is 1 and gets
  // "magicwand_name". A value beyond the table makes at() throw.
  const auto& [name, effect] = kPropTexts.at(static_cast<int>(prop));
  BindLocalWithLocalParam(bubble.At<Text>("GuideTip"), "guide_prop", {name, effect});
  // Only the height comes from the bar; the bubble stays centred whichever button is explained.
  bubble.SetLocalPosition({0, root.ScreenToLocal(window.tra_BottomPos->ScreenPosition()).y + kBubbleAboveBar});
  ShowBubble(bubble);

  Node& arrow = root.At("Arrow");
  arrow.SetLocalPosition(root.ScreenToLocal(button.ScreenPosition()) + Vec2{0, kArrowAboveButton});
  // The move is relative to the position just set, so the arrow swings between 100 and 120 above
  // the button, 0.6 seconds each way.
  TweenMoveY(arrow, Space::Local, kArrowBob, kArrowBobTime).SetRelative().SetLoops(kForever, LoopMode::Yoyo);
  AllowClosingAfter(kBubbleReadingTime);
}

void PropGuide::OnClick() {
  GetNode().At("Arrow").SetActive(false);
  TweenAlpha(GetNode().At<Image>("Shadow"), 0, kBubbleLeavingTime);
  Dismiss(GetNode().At("GuideBg"));
}

void PropUndoGuide::InitPage(const GameWindow& window) {
  PropGuide::InitPage(window, Prop::Hourglass, window.tra_PropContent->Child(0));
}

}  // namespace ZtGame
