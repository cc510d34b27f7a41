/*
 * Shows and hides a spinner node, with loading_ keeping a repeated Open from starting the
 * animation again.
 */
#include "game/online/ads/small_loading.h"

#include <utility>

#include "engine/clips/animator.h"

namespace ZtGame {

void SmallLoading::Open() {
  if (std::exchange(loading_, true)) return;
  GetNode().SetActive(true);
  GetNode().Require<Animator>().Play("Loading002");
}

void SmallLoading::Close() {
  loading_ = false;
  GetNode().SetActive(false);
}

void SmallLoading::OnFirstFrame() {
  // Open may have run before the first frame, and closing then would hide a spinner in use.
  if (!loading_) Close();
}

}  // namespace ZtGame
