/*
 * Colours a label's links by pointer state and opens the one that is clicked. The pointer handlers
 * and the check after each frame update the hovered, pressed and used links, and `Tint` derives a
 * link's colour from these three. State therefore has to change before `Tint` is called.
 */
#include "framework/ui/text/rich_tx_widget_hyperlinks.h"

#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "framework/util/utility.h"
#include "platform/link_opener.h"

namespace ZtFramework {
namespace {

void OpenTarget(const std::string& target) {
  // These two words are reserved targets; other text goes to the link opener as it stands.
  if (target == "terms") return Utility::OpenTermsOfService();
  if (target == "policy") return Utility::OpenPrivacyPolicy();
  platform::Links().Open(target);
}

}  // namespace

void RichTxWidgetHyperlinks::OnAfterFrame() {
  const int link = label_->LinkAt(Input::Instance().Position());
  if (link != hoveredLinkIndex_) Hover(link);
}

void RichTxWidgetHyperlinks::OnPointerDown(const PointerEvent& event) {
  // Set before `Hover`, which then gives the link its pressed colour.
  pressedLinkIndex_ = label_->LinkAt(event.position);
  Hover(pressedLinkIndex_);
}

void RichTxWidgetHyperlinks::OnPointerUp(const PointerEvent& event) {
  // Cleared even when the release opens nothing. A link opens only if press and release hit the
  // same one.
  const int pressed = std::exchange(pressedLinkIndex_, kNoLink);
  if (pressed == kNoLink || pressed != label_->LinkAt(event.position)) return;
  usedLinks_.insert(pressed);
  Tint(pressed);
  OpenTarget(label_->Links()[pressed]);
}

void RichTxWidgetHyperlinks::Hover(int link) {
  // The exchange stores the new link first, so the old one is tinted as no longer hovered.
  Tint(std::exchange(hoveredLinkIndex_, link));
  Tint(link);
}

void RichTxWidgetHyperlinks::Tint(int link) {
  if (link == kNoLink) return;
  const bool used = usedLinks_.contains(link);
  // An unused link away from the pointer gets no colour override.
  if (link != hoveredLinkIndex_) return label_->SetLinkColor(link, used ? std::optional(usedColor) : std::nullopt);
  if (link == pressedLinkIndex_) return label_->SetLinkColor(link, used ? usedPressedColor : pressedColor);
  label_->SetLinkColor(link, used ? usedHoveredColor : hoveredColor);
}

void RichTxWidgetHyperlinks::Describe(Fields& fields) {
  fields("hoveredColor", hoveredColor);
  fields("pressedColor", pressedColor);
  fields("usedColor", usedColor);
  fields("usedHoveredColor", usedHoveredColor);
  fields("usedPressedColor", usedPressedColor);
}

}  // namespace ZtFramework
