#pragma once

#include <set>

#include "engine/input/pointer_event.h"
#include "engine/text/text.h"
#include "framework/prelude.h"

namespace ZtFramework {

// Makes the links in its node's label open when tapped, and tints them as they are hovered, pressed and used.
// A link's target is a web address, or "terms" or "policy" for the pages whose addresses are deploy settings.
class RichTxWidgetHyperlinks : public Component, public IPressHandler {
 public:
  Color hoveredColor = Color::Hex(0x0059FF);
  Color pressedColor = Color::Hex(0x0000B7);
  Color usedColor = Color::Hex(0xFF00FF);
  Color usedHoveredColor = Color::Hex(0xFD5EFD);
  Color usedPressedColor = Color::Hex(0xCF00CF);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { label_ = GetNode().Require<Text>(); }
  void OnAfterFrame() override;
  void Hover(int link);
  void Tint(int link);

  Ref<Text> label_;
  int hoveredLinkIndex_ = kNoLink;
  int pressedLinkIndex_ = kNoLink;
  std::set<int> usedLinks_;
};

}  // namespace ZtFramework
