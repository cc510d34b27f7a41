/*
 * Adds a fixed step to the scroll offset in each frame, and lands exactly on the end position once
 * a step comes within 10 of it.
 */
#include "game/lobby/map/map_progress_path_animation.h"

#include <cmath>

namespace ZtGame {
namespace {

constexpr float kFrames = 18;
constexpr float kSnapDistance = 10;

}  // namespace

void MapProgressPathAnimation::SetEndPos(float endPos) {
  endPos_ = endPos;
  // Going from 100 to 460 gives a step of 20. A stopped scroll stays stopped until Resume.
  speed_ = (endPos - scroller->Offset()) / kFrames;
}

void MapProgressPathAnimation::OnFrame() {
  if (isStop_ || endPos_ <= 0) return;
  const float next = scroller->Offset() + speed_;
  isStop_ = std::abs(next - endPos_) <= kSnapDistance;
  scroller->SetOffset(isStop_ ? endPos_ : next);
}

}  // namespace ZtGame
