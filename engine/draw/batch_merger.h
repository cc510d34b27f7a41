#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "engine/draw/draw_list.h"

namespace engine {

/// Saves draw calls without changing the picture: a batch joins an earlier one of its material and mask when nothing
/// that it would jump over lies under it. So a row of labelled buttons takes two calls, not two a button.
class BatchMerger : public Singleton<BatchMerger> {
 public:
  void Merge(DrawList& list);

 private:
  /// What one batch covers, and which of the merged batches takes it.
  struct Placed {
    Rect bounds;
    std::size_t target;
  };

  std::size_t ChooseTarget(const Batch& batch, const Rect& bounds);

  // All kept from frame to frame for their memory.
  std::vector<Placed> placed_;
  std::vector<Batch> batches_;
  std::vector<int> indices_;
};

}  // namespace engine
