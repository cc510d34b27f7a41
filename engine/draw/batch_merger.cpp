/*
 * Regroups a finished draw list in two passes. The first picks a merged batch for each source
 * batch and adds up the index counts; the second copies the indices into the stretches so sized.
 * Vertices stay where they are, so the index values remain valid.
 */
#include "engine/draw/batch_merger.h"

#include <algorithm>

namespace engine {
namespace {

std::span<const int> IndicesOf(const Batch& batch, const DrawList& list) {
  return std::span(list.indices).subspan(batch.firstIndex, batch.indexCount);
}

// The batch must have at least one index, since the first vertex starts the bounds.
Rect BoundsOf(const Batch& batch, const DrawList& list) {
  const Vec2 first = list.vertices[list.indices[batch.firstIndex]].position;
  Rect bounds{first, first};
  for (const int index : IndicesOf(batch, list)) {
    const Vec2 point = list.vertices[index].position;
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds.Intersect(batch.clip);
}

}  // namespace

void BatchMerger::Merge(DrawList& list) {
  placed_.clear();
  batches_.clear();
  for (const Batch& batch : list.batches) {
    const Rect bounds = BoundsOf(batch, list);
    placed_.push_back({bounds, ChooseTarget(batch, bounds)});
    batches_[placed_.back().target].indexCount += batch.indexCount;
  }

  // Each merged batch gets its stretch of the indices, and counts up again as it is filled.
  int start = 0;
  for (Batch& merged : batches_) {
    merged.firstIndex = start;
    start += std::exchange(merged.indexCount, 0);
  }
  indices_.resize(list.indices.size());
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    Batch& merged = batches_[placed_[i].target];
    // Sources are copied in their old order, so those that share a merged batch still draw in that
    // order.
    std::ranges::copy(IndicesOf(list.batches[i], list), indices_.begin() + merged.firstIndex + merged.indexCount);
    merged.indexCount += list.batches[i].indexCount;
  }
  list.batches = batches_;
  list.indices = indices_;
}

// The search starts at the highest merged batch that holds something overlapping, since going
// lower would draw beneath it. That batch itself will do, as new indices go at its end. Two
// separate buttons with batches A, B, A, B get targets 0, 1, 0, 1.
std::size_t BatchMerger::ChooseTarget(const Batch& batch, const Rect& bounds) {
  std::size_t target = 0;
  for (const Placed& earlier : placed_) {
    if (earlier.target > target && !earlier.bounds.Intersect(bounds).IsEmpty()) target = earlier.target;
  }
  for (; target < batches_.size(); ++target) {
    if (batches_[target].material == batch.material && batches_[target].clip == batch.clip) return target;
  }
  batches_.push_back({batch.material, batch.clip});
  return target;
}

}  // namespace engine
