/*
 * Takes a component through its life, from creation over switches between active and inactive to
 * teardown. These steps go through `RefreshActive`, which derives one flag from the others and
 * calls a hook only when it flips.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshActive();
}

void Component::DestroyComponent() { World::Instance().DestroyLater(*this); }

void Component::Create() {
  if (std::exchange(created_, true)) return;
  Guarded(node_->Name(), [this] { OnCreate(); });
  RefreshActive();
}

void Component::RefreshActive() {
  const bool active = created_ && !tornDown_ && enabled_ && node_->IsActiveInHierarchy();
  if (std::exchange(active_, active) == active) return;
  World& world = World::Instance();
  world.MarkChanged();
  // `queued_` is never reset here, so switching off and on does not queue it twice.
  if (active && !std::exchange(queued_, true)) world.QueueFirstFrame(*this);
  Guarded(node_->Name(), [&] { active ? OnActivate() : OnDeactivate(); });
}

void Component::Teardown() {
  if (std::exchange(tornDown_, true) || !created_) return;
  // With `tornDown_` set, this can only switch off, so `OnDeactivate` comes before `OnTeardown`.
  RefreshActive();
  Guarded(node_->Name(), [this] { OnTeardown(); });
}

}  // namespace engine
