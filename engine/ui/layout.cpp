/*
 * Sizes nodes and places their children in the layout phase. A LayoutController registers itself
 * with LayoutSystem, which calls Update on the active ones in reverse order of creation, repeating
 * while the world's revision keeps changing, up to a limit. Update measures what the arrangement
 * depends on and calls Arrange only if that or the children differ from last time. LayoutGroup
 * supplies the padding, fitting and placing that the linear and grid layouts share, while
 * SizeFitter takes its size from a graphic.
 */
#include "engine/ui/layout.h"

#include <limits>
#include <ranges>

#include "engine/core/singleton.h"
#include "engine/draw/graphic.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

class LayoutSystem : public Singleton<LayoutSystem>, public Object {
 public:
  LayoutSystem() { World::Instance().On(Phase::Layout).Connect(this, &LayoutSystem::Update); }

  void Add(LayoutController& controller) { controllers_.emplace_back(controller); }

 private:
  // Inner controllers are mostly made after outer ones, so one pass backwards nearly always settles everything.
  static constexpr int kMaxPasses = 4;

  void Update() {
    const World& world = World::Instance();
    for (int pass = 0; pass < kMaxPasses && settled_ != world.Revision(); ++pass) {
      // Noted before the controllers run, so that a revision they cause brings another pass.
      settled_ = world.Revision();
      std::erase_if(controllers_, [](LayoutController* controller) { return !controller; });
      for (LayoutController* controller : controllers_ | std::views::reverse) {
        if (controller->IsActive()) controller->Update();
      }
    }
  }

  std::vector<Ref<LayoutController>> controllers_;
  std::uint64_t settled_ = 0;
};

void LayoutController::Rebuild(Node& node) {
  const auto controllers = node.GetAllInChildren<LayoutController>();
  for (LayoutController* controller : controllers | std::views::reverse) {
    // Measure adds at least the node's size, so an empty list never matches and Update is bound to
    // arrange.
    controller->inputs_.clear();
    if (controller->IsEnabled()) controller->Update();
  }
}

void LayoutController::OnCreate() { LayoutSystem::Instance().Add(*this); }

void LayoutController::Update() {
  newInputs_.clear();
  Measure(newInputs_);
  bool same = newInputs_ == inputs_;
  // Swapping two children of equal size leaves the inputs alike, so the order is compared too.
  // Equal inputs mean an equal number of children, which keeps Child(i) in range.
  for (std::size_t i = 0; same && i < arranged_.size(); ++i)
    same = arranged_[i] == &GetNode().Child(static_cast<int>(i));
  if (same) return;
  Arrange();
  arranged_ = GetNode().Children();
  // Arrange may have resized the node or its children. Measuring again records the result, or the
  // next Update would take its own work for a change.
  inputs_.clear();
  Measure(inputs_);
}

// A 200 by 50 node with one active 40 by 20 child adds 200, 50, 40, 20, 1. Positions are left out,
// so moving a child causes no new arrangement.
void LayoutController::Measure(std::vector<float>& inputs) const {
  const Node& node = GetNode();
  inputs.insert(inputs.end(), {node.Size().x, node.Size().y});
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    inputs.insert(inputs.end(), {child.Size().x, child.Size().y, child.IsActiveSelf() && !child.IsDoomed() ? 1.0f : 0});
  }
}

std::vector<Node*> LayoutController::ActiveChildren() const {
  std::vector<Node*> children = GetNode().Children();
  std::erase_if(children, [](const Node* child) { return !child->IsActiveSelf() || child->IsDoomed(); });
  return children;
}

void LayoutGroup::Describe(Fields& fields) {
  fields("padding", padding);
  fields("align", align);
  fields("fitWidth", fitWidth);
  fields("fitHeight", fitHeight);
}

void LayoutGroup::Measure(std::vector<float>& inputs) const {
  LayoutController::Measure(inputs);
  inputs.insert(inputs.end(), {padding.left, padding.bottom, padding.right, padding.top, align.x, align.y});
}

Rect LayoutGroup::Fit(Vec2 blockSize) {
  Node& node = GetNode();
  const Vec2 needed = blockSize + padding.Total();
  node.SetSize({fitWidth ? needed.x : node.Size().x, fitHeight ? needed.y : node.Size().y});
  const Rect rect = node.LocalRect();
  return {rect.min + Vec2{padding.left, padding.bottom}, rect.max - Vec2{padding.right, padding.top}};
}

void LayoutGroup::Place(Node& child, Vec2 lowerLeft) {
  child.SetLocalPosition(lowerLeft + child.Size() * child.Pivot());
}

void LinearLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("spacing", spacing);
}

void LinearLayout::Measure(std::vector<float>& inputs) const {
  LayoutGroup::Measure(inputs);
  inputs.push_back(spacing);
}

void LinearLayout::Arrange() {
  std::vector<Node*> children = ActiveChildren();
  // Positions grow upwards, so the last child is placed first, at the bottom, and the first ends
  // on top.
  if (axis_ == 1) std::ranges::reverse(children);
  const int across = 1 - axis_;
  Vec2 block{0};
  for (const Node* child : children) {
    block[axis_] += child->Size()[axis_] + (child == children.front() ? 0 : spacing);
    block[across] = std::max(block[across], child->Size()[across]);
  }
  const Rect area = Fit(block);
  // Three children of 20 with a spacing of 5 make a block of 70; centred in an area from 0 to 100
  // they start at 15, 40 and 65.
  float along = Aligned(area, block)[axis_];
  for (Node* child : children) {
    Vec2 corner = Aligned(area, child->Size());
    corner[axis_] = along;
    Place(*child, corner);
    along += child->Size()[axis_] + spacing;
  }
}

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cellSize", cellSize);
  fields("spacing", spacing);
  fields("columns", columns);
  fields("rows", rows);
  fields.Choice("startCorner", startCorner, "upper-left upper-right lower-left lower-right");
  fields("vertical", vertical);
}

void GridLayout::Measure(std::vector<float>& inputs) const {
  LayoutGroup::Measure(inputs);
  inputs.insert(inputs.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, float(columns), float(rows)});
}

int GridLayout::CellsPerLine(int count) const {
  const int perLine = vertical ? rows : columns;
  const int lines = vertical ? columns : rows;
  if (perLine > 0) return perLine;
  if (lines > 0) return (count + lines - 1) / lines;
  constexpr float kSlack = 0.001f;
  const int axis = vertical ? 1 : 0;
  // A line of n cells has only n - 1 gaps, so one spacing is added to the room. A width of 320
  // without padding, cells of 100 and a spacing of 10 give 330 / 110, so 3; the slack keeps
  // rounding from making that 2.
  const float room = (GetNode().Size() - padding.Total() + spacing)[axis] + kSlack;
  const float step = (cellSize + spacing)[axis];
  return step > 0 ? std::max(1, static_cast<int>(room / step)) : count;
}

void GridLayout::Arrange() {
  const std::vector<Node*> children = ActiveChildren();
  const int count = static_cast<int>(children.size());
  // Without children perLine would be 0 and the division below would fail; the node keeps its
  // size.
  if (count == 0) return;
  const int perLine = std::min(count, CellsPerLine(count));
  const int lines = (count + perLine - 1) / perLine;
  const auto oriented = [this](int along, int across) { return vertical ? Vec2(across, along) : Vec2(along, across); };
  const Rect area = Fit(BlockSize(oriented(perLine, lines)));
  for (int i = 0; i < count; ++i) {
    const bool ownBlock = AlignsLastLine() && i / perLine == lines - 1;
    const Vec2 cells = oriented(ownBlock ? count - (lines - 1) * perLine : perLine, lines);
    Vec2 cell = oriented(i % perLine, i / perLine);
    if (startCorner == StartCorner::UpperRight || startCorner == StartCorner::LowerRight) cell.x = cells.x - 1 - cell.x;
    if (startCorner == StartCorner::UpperLeft || startCorner == StartCorner::UpperRight) cell.y = cells.y - 1 - cell.y;
    children[i]->SetSize(cellSize);
    Place(*children[i], Aligned(area, BlockSize(cells)) + cell * (cellSize + spacing));
  }
}

void SizeFitter::Describe(Fields& fields) {
  fields("fitWidth", fitWidth);
  fields("fitHeight", fitHeight);
}

void SizeFitter::Measure(std::vector<float>& inputs) const {
  // The preferred size can change while the node's does not, so it counts as an input.
  const Vec2 wanted = Wanted();
  LayoutController::Measure(inputs);
  inputs.insert(inputs.end(), {wanted.x, wanted.y});
}

Vec2 SizeFitter::Wanted() const {
  const Vec2 size = GetNode().Size();
  const Vec2 preferred =
      GetNode().Require<Graphic>().PreferredSize(fitWidth ? std::numeric_limits<float>::max() : size.x);
  return {fitWidth ? preferred.x : size.x, fitHeight ? preferred.y : size.y};
}

}  // namespace engine
