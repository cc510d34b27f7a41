#pragma once

#include <string_view>

#include "game/play/guides/guide_root_base.h"

namespace ZtGame {

// A speech bubble over a shade, which explains a highlighted part of the window.
class GuideCommonRoot : public GuideRootBase {
 public:
  // Shows the entry at a local point, beside a picture if a sprite is named.
  void InitPage(std::string_view tipsKey, Vec2 tipsPos, std::string_view imageName = {});
  // Where a node of the window is in the bubble's space.
  Vec2 PlaceOf(const Node& node) const { return GetNode().ScreenToLocal(node.ScreenPosition()); }
  // Turns the bubble's tail to what it speaks of.
  void PointAt(const Node& target);
  // Lowers the bubble until it hides none of the nodes, and answers the last that it had to pass, if any.
  const Node* KeepClearOf(std::vector<const Node*> nodes);

  // Runs when the bubble has gone, before the completion action.
  Action onclick;

 private:
  void OnCreate() override { tra_content = GetNode().At("contentRoot"); }
  void OnActivate() override { AllowClosingAfter(kBubbleReadingTime); }
  void OnClick() override;
  void OnHidden() override;

  Ref<Node> tra_content;
};

}  // namespace ZtGame
