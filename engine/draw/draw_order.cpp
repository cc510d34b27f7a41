/*
 * Flattens the node tree into a sorted list of graphics, then walks it forwards to draw and
 * backwards to find what the pointer hits. Both rebuild the list first, so they follow the same
 * order and the tree as it is now. On the way down, a context gathers sorting, alpha, clip and
 * pointer rules.
 */
#include "engine/draw/draw_order.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"
#include "engine/draw/canvas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/graphic.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// As wide as the range of sorting orders, so layers cannot mix: order 32767 in the first layer
// gives 32767, and -32768 in the next gives 32768.
constexpr int kOrdersPerLayer = 1 << 16;

}  // namespace

void DrawOrder::Draw(DrawList& list) {
  Refresh();
  list.Clear();
  for (const auto& [graphic, context, sequence] : items_) {
    if (context.alpha <= 0 || graphic->Alpha() <= 0) continue;
    Painter painter(list, graphic->GetNode().ToScreen(), context.alpha, context.clip);
    // A graphic that throws is logged by its node's name, and the rest still draw.
    Guarded(graphic->GetNode().Name(), [&] { graphic->Draw(painter); });
  }
}

std::vector<Node*> DrawOrder::Raycast(Vec2 screenPoint) {
  Refresh();
  std::vector<Node*> hits;
  // Reversed, so the topmost hit comes first.
  for (const auto& [graphic, context, sequence] : items_ | std::views::reverse) {
    if (context.catchesPointer && context.clip.Contains(screenPoint) && graphic->HitTest(screenPoint)) {
      hits.push_back(&graphic->GetNode());
    }
  }
  return hits;
}

void DrawOrder::Refresh() {
  items_.clear();
  Collect(World::Instance().Root(), {});
  // The sequence number breaks ties, keeping tree order among equal sort keys although the sort
  // itself is not stable.
  const auto key = [](const Item& item) { return std::pair(item.context.sortKey, item.sequence); };
  if (!std::ranges::is_sorted(items_, {}, key)) std::ranges::sort(items_, {}, key);
}

// The context is passed by value: what a node changes reaches its own graphics and its
// descendants, but not its siblings. An inactive node hides its whole subtree.
void DrawOrder::Collect(const Node& node, Context context) {
  if (!node.IsActiveSelf()) return;
  // A pass of its own before the graphics are collected, so a group or mask also affects graphics
  // listed ahead of it on the node.
  for (const auto& component : node.Components()) {
    if (component->IsActive()) Apply(*component, context);
  }
  for (const auto& component : node.Components()) {
    if (component->Role() != DrawRole::Graphic || !component->IsActive()) continue;
    items_.push_back({static_cast<Graphic*>(component.get()), context, static_cast<int>(items_.size())});
  }
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), context);
}

void DrawOrder::Apply(Component& component, Context& context) {
  if (component.Role() == DrawRole::Canvas) {
    const auto& canvas = static_cast<Canvas&>(component);
    if (!canvas.OverridesSorting()) return;
    // Replaces the inherited key, so a nested canvas sorts against all others and not within its
    // parent. Alpha and pointer blocking still carry through.
    context.sortKey = static_cast<int>(canvas.Layer()) * kOrdersPerLayer + canvas.SortingOrder();
    context.clip = kScreenRect;
  } else if (component.Role() == DrawRole::Group) {
    const auto& group = static_cast<CanvasGroup&>(component);
    context.alpha *= group.Alpha();
    // Once off, it stays off for everything below.
    context.catchesPointer &= group.blocksRaycasts;
  } else if (component.Role() == DrawRole::Mask) {
    context.clip = context.clip.Intersect(component.GetNode().ScreenRect());
  }
}

}  // namespace engine
