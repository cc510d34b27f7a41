/*
 * Remembers the parts' colours at creation, so that a new tint replaces the last one instead of
 * multiplying onto it.
 */
#include "engine/clips/skeleton.h"

namespace engine {

void Skeleton::OnCreate() {
  ClipPlayer::OnCreate();
  for (Graphic* part : GetNode().GetAllInChildren<Graphic>()) parts_.emplace_back(part, part->GetColor());
}

void Skeleton::SetTint(const Color& tint) {
  tint_ = tint;
  for (const auto& [part, color] : parts_) {
    if (part) part->SetColor(color * tint);
  }
}

}  // namespace engine
