/*
 * Starts clips by name with their own loop setting, and turns their events into method calls.
 */
#include "engine/clips/animator.h"

#include <fmt/format.h>

#include "engine/scene/fields.h"

namespace engine {

void Animator::Play(std::string_view state, float normalizedTime) {
  const Clip& clip = RequireClip(state);
  Start(clip, clip.loop, normalizedTime);
}

void Animator::OnClipEvent(const std::string& name) {
  if (const Action method = FindMethod(GetNode(), name)) return method();
  // A missing method is an error only when nobody listens to `onEvent` either.
  if (onEvent.IsEmpty())
    throw ContentError(fmt::format("nothing above \"{}\" has a method {}", GetNode().Path(), name));
}

}  // namespace engine
