/*
 * Shows a long list with nodes for just the cells in view. Reload asks the source for the count
 * and sizes and lays out one span per cell; RefreshCells then runs whenever the offset changes,
 * returning cells that left the view to the pool and asking the source for those that entered. A
 * reload requested by SetSource waits for the next frame or the next JumpTo, whichever comes
 * first.
 */
#include "engine/ui/list_view.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

// A cell that only touches the view's edge is out of view.
constexpr float kEdgeSlack = 0.5f;

}  // namespace

void ListView::OnCreate() {
  ScrollView::OnCreate();
  pool_ = GetNode().AddChild("Spare").Add<NodePool>();
  onScrolled.Connect(this, [this](float) { RefreshCells(); });
}

void ListView::OnFrame() {
  if (reloadDue_) Reload();
  if (!IsJumping()) ScrollView::OnFrame();
}

void ListView::Reload() {
  reloadDue_ = false;
  spans_.clear();
  // With no spans nothing counts as in view, so this releases every cell.
  RefreshCells();
  float end = paddingStart;
  for (int i = 0, count = HasSource() ? source_->GetNumberOfCells() : 0; i < count; ++i) {
    // With a start padding of 10, cells of 50 and a spacing of 5, the spans are 10 to 60, then 65
    // to 115.
    const float start = i == 0 ? end : end + spacing;
    end = start + source_->GetCellViewSize(i);
    spans_.push_back({start, end});
  }
  Vec2 size = GetNode().Size();
  size[Axis()] = end + paddingEnd;
  Content().SetSize(size);
  SetOffset(Offset());
  // Setting the offset refreshes the cells only if it changed, so this is done regardless.
  RefreshCells();
}

Node* ListView::CellAt(int index) const {
  const auto cell = cells_.find(index);
  return cell == cells_.end() ? nullptr : cell->second.Get();
}

float ListView::OffsetOf(int index) const {
  return spans_.empty() ? 0 : spans_[std::clamp(index, 0, CellCount() - 1)].start;
}

Tween ListView::JumpTo(int index, float seconds, Ease ease) {
  if (reloadDue_) Reload();
  jump_.Kill();
  const float target = std::min(OffsetOf(index), MaxOffset());
  if (seconds <= 0) {
    SetOffset(target);
    return {};
  }
  jump_ = TweenValue(this, Offset(), target, seconds, [this](float offset) { SetOffset(offset); }).SetEase(ease);
  return jump_;
}

bool ListView::IsInView(int index) const {
  return index < CellCount() && spans_[index].end > Offset() + kEdgeSlack &&
         spans_[index].start < Offset() + GetNode().Size()[Axis()] - kEdgeSlack;
}

void ListView::RefreshCells() {
  std::erase_if(cells_, [this](const auto& cell) {
    if (IsInView(cell.first)) return false;
    if (cell.second) pool_->Release(*cell.second);
    return true;
  });
  // Relies on ends that ascend: a binary search finds the first cell still in view, by the same
  // test as IsInView.
  const auto first = std::ranges::upper_bound(spans_, Offset() + kEdgeSlack, {}, &Span::end) - spans_.begin();
  for (int index = static_cast<int>(first); HasSource() && IsInView(index); ++index) {
    if (!cells_.contains(index)) ShowCell(index);
  }
}

void ListView::ShowCell(int index) {
  Node& cell = source_->GetCellView(*this, index);
  Vec2 size = Content().Size();
  size[Axis()] = spans_[index].end - spans_[index].start;
  cell.SetSize(size);
  PinToStart(cell, spans_[index].start);
  const auto position = cells_.emplace(index, cell).first;
  // The map is sorted by index, so a cell's rank in it keeps the siblings in list order.
  cell.SetSiblingIndex(static_cast<int>(std::distance(cells_.begin(), position)));
}

void ListView::Describe(Fields& fields) {
  ScrollView::Describe(fields);
  fields("spacing", spacing);
  fields("paddingStart", paddingStart);
  fields("paddingEnd", paddingEnd);
}

}  // namespace engine
