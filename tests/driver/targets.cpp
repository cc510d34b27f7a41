/*
 * Finds nodes by path and the points where a finger could tap them. Whether a node can be tapped
 * is asked of the game's own press handling, not of rectangles alone, so a node covered by another
 * counts as out of reach. `TapPoint` tries a few points in the visible part of a node and checks
 * each with `Reaches`; `IsTappable` builds on it.
 */
#include "tests/driver/targets.h"

#include "engine/draw/draw_order.h"
#include "engine/input/delivery.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace tests {
namespace {

using namespace engine;

// Where in a rectangle to try, as fractions of it.
constexpr std::array<Vec2, 5> kProbes{{{0.5f, 0.5f}, {0.2f, 0.8f}, {0.8f, 0.8f}, {0.2f, 0.2f}, {0.8f, 0.2f}}};

// An inactive node is skipped with all that is below it. Parents are listed before their children.
void CollectActive(const Node& parent, std::vector<Node*>& nodes) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    if (!parent.Child(i).IsActiveSelf()) continue;
    nodes.push_back(&parent.Child(i));
    CollectActive(parent.Child(i), nodes);
  }
}

}  // namespace

std::vector<Node*> ActiveNodes() {
  std::vector<Node*> nodes;
  CollectActive(World::Instance().Root(), nodes);
  return nodes;
}

bool HasPath(const Node& node, std::string_view path) {
  // The name is compared first, which spares most nodes the building of a path. The added slashes
  // make whole names match: "Play/BtnStart" fits "UI/Play/BtnStart" but not
  // "UI/DoublePlay/BtnStart".
  return path.ends_with(node.Name()) && ("/" + node.Path()).ends_with("/" + std::string(path));
}

std::vector<Node*> FindAllActive(std::string_view path) {
  if (!World::Instance().FindActive(path)) return {};  // The usual answer, and much quicker to find.
  std::vector<Node*> nodes = ActiveNodes();
  std::erase_if(nodes, [&](const Node* node) { return !HasPath(*node, path); });
  return nodes;
}

Node* TopmostAt(Vec2 point) {
  const std::vector<Node*> hits = DrawOrder::Instance().Raycast(point);
  return hits.empty() ? nullptr : hits.front();
}

bool Reaches(Vec2 point, Node& node) {
  const Node* taker = Input::PressTargetAt(point);
  // A press often lands on a handler above the node, as with an icon on a button. It counts if the
  // node's own press would go to the same handler.
  return taker && (taker->IsInside(node) || taker == FindHandlerNode<IPressHandler>(&node));
}

std::optional<Vec2> TapPoint(Node& node) {
  // Cut to the screen, so that a node halfway outside is probed only where it can be seen.
  const Rect shown = node.ScreenRect().Intersect(kScreenRect);
  for (const Vec2 probe : kProbes) {
    const Vec2 point = shown.min + shown.Size() * probe;
    // An empty intersection means the node is off the screen or has no size. Its probes would all
    // fall on one meaningless point.
    if (!shown.IsEmpty() && Reaches(point, node)) return point;
  }
  // A node without a size of its own is tapped on what it shows.
  if (!node.LocalRect().IsEmpty()) return std::nullopt;
  for (Node* child : node.Children()) {
    // The first active child with a reachable point wins, searched depth first.
    if (const auto point = child->IsActiveSelf() ? TapPoint(*child) : std::nullopt) return point;
  }
  return std::nullopt;
}

bool IsDisabledButton(const Node& node) {
  const auto* button = node.Get<Button>();
  return button && !button->IsInteractable();
}

bool IsTappable(Node& node) {
  // The node has to be the one that handles its press. Labels and icons that only pass it up to a
  // button are left out, so a button is not listed once for each of its parts.
  if (!node.Get<IPressHandler>() || FindHandlerNode<IPressHandler>(&node) != &node) return false;
  // The probing comes last, as it is the costliest test.
  return !IsDisabledButton(node) && TapPoint(node);
}

}  // namespace tests
