/*
 * Collects laid-out labels in one shared list, which drawing reads and the world's input phase
 * empties, so a label must be asked for anew each frame.
 */
#include "engine/text/debug_label.h"

#include "engine/scene/world.h"
#include "engine/text/text_painter.h"

namespace engine {
namespace {

constexpr TextStyle kStyle{.outline = 0.08f, .outlineColor = Color::Hex(0)};

struct DebugLabels : Singleton<DebugLabels>, Object {
  DebugLabels() { World::Instance().On(Phase::Input).Connect(this, &DebugLabels::Clear); }

  void Clear() {
    // Removing labels counts as a change, just like adding one; an empty list reports none.
    if (!labels.empty()) World::Instance().MarkChanged();
    labels.clear();
  }

  std::vector<std::pair<TextLayout, Color>> labels;
};

}  // namespace

void DebugLabel(const Rect& screenRect, std::string_view text, float fontSize, const Color& color) {
  const TextBox box{
      .rect = screenRect, .fontSize = fontSize, .align = Align::Left, .valign = VerticalAlign::Top, .fit = false};
  DebugLabels::Instance().labels.emplace_back(LayOutText(ParsePlain(text).characters, box), color);
  World::Instance().MarkChanged();
}

void DrawDebugLabels(DrawList& list) {
  Painter painter(list, {}, 1, kScreenRect);
  // Each layout keeps its own color and shares the outline style.
  for (const auto& [layout, color] : DebugLabels::Instance().labels) PaintText(painter, layout, {kStyle, color});
}

}  // namespace engine
