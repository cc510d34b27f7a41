/*
 * Measures a label's text, clamps the result to the bounds and then adds the padding, so a node
 * may exceed `maxSize` by that much.
 */
#include "framework/ui/text/rich_text_widget_sizer.h"

#include "engine/scene/fields.h"
#include "engine/text/text.h"

namespace ZtFramework {

void RichTextWidgetSizer::UpdateRect() {
  Node& node = GetNode();
  const Text* text = node.Get<Text>();
  if (!text || (text->GetText() == lastText_ && node.Size() == lastSize_ && !forceRefresh_)) return;
  lastText_ = text->GetText();
  // On an uncontrolled axis both bounds equal size minus padding: a width of 300 with padding 20
  // wraps the text at 280.
  const Vec2 wanted = glm::clamp(text->PreferredSize(MaxX()), {MinX(), MinY()}, {MaxX(), MaxY()}) + padding;
  node.SetSize({Controls(0) ? wanted.x : node.Size().x, Controls(1) ? wanted.y : node.Size().y});
  lastSize_ = node.Size();
  forceRefresh_ = false;
}

void RichTextWidgetSizer::Describe(Fields& fields) {
  fields("padding", padding);
  fields("maxSize", maxSize);
  fields("minSize", minSize);
  // The order must match `Mode`, whose values `Controls` reads as bits: 1 horizontal, 2 vertical,
  // 3 both.
  fields.Choice("controlAxes", controlAxes, "None Horizontal Vertical Both");
  fields.Method("UpdateRect", this, &RichTextWidgetSizer::UpdateRect);
}

}  // namespace ZtFramework
