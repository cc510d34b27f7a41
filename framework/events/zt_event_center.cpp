/*
 * Keeps one immutable listener list per event and replaces the whole list on an edit, so a post
 * can go on walking the old list while its listeners add or remove others. Adding and removing
 * check the payload shape against the first listener whose owner is alive, then let Edit copy,
 * change and store the list. Dispatch makes the same check but logs a mismatch instead of
 * throwing.
 */
#include "framework/events/zt_event_center.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace ZtFramework {

void ZtEventCenter::Add(EventKey eventName, Listener listener) {
  RequireShape(eventName, listener.shape);
  Edit(eventName, [&](std::vector<Listener>& listeners) { listeners.push_back(std::move(listener)); });
}

void ZtEventCenter::Remove(EventKey eventName, std::type_index shape, std::string_view identity) {
  RequireShape(eventName, shape);
  Edit(eventName, [&](std::vector<Listener>& listeners) {
    // The search runs backwards, and base() points one past the match, hence std::prev: with A, B,
    // A registered, removing A erases index 2.
    const auto last = std::ranges::find(listeners.rbegin(), listeners.rend(), identity, &Listener::identity);
    if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
  });
}

void ZtEventCenter::RemoveListeners(EventKey eventName, const Lifetime& owner) {
  Edit(eventName, [&](std::vector<Listener>& listeners) {
    std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == owner; });
  });
}

void ZtEventCenter::RemoveListeners(const Lifetime& owner) {
  // Edit only replaces the value of a key that exists here, so the loop's iterators stay valid.
  for (const auto& event : eventHandles_) RemoveListeners(event.first, owner);
}

void ZtEventCenter::Dispatch(EventKey eventName, std::type_index shape, const void* payload) {
  const Listener* first = FirstAlive(eventName);
  if (!first) return;
  if (first->shape != shape)
    return Log::Warning("Event {} was posted with other payload types than its listeners take", eventName.value);
  // This copy of the pointer keeps the list alive if a listener edits the event. A listener added
  // during the post waits for the next one.
  const Listeners listeners = eventHandles_.at(eventName);
  for (const Listener& listener : *listeners) {
    // Checked again for each listener, because an earlier one may have ended this owner.
    if (!listener.owner.IsOver()) listener.call(payload);
  }
}

const ZtEventCenter::Listener* ZtEventCenter::FirstAlive(EventKey eventName) const {
  const auto found = eventHandles_.find(eventName);
  if (found == eventHandles_.end()) return nullptr;
  for (const Listener& listener : *found->second) {
    if (!listener.owner.IsOver()) return &listener;
  }
  return nullptr;
}

void ZtEventCenter::RequireShape(EventKey eventName, std::type_index shape) const {
  if (const Listener* first = FirstAlive(eventName); first && first->shape != shape) {
    throw std::invalid_argument(fmt::format("the listeners of event {} take other payload types", eventName.value));
  }
}

// Every edit also sheds the listeners whose owner is gone.
void ZtEventCenter::Edit(EventKey eventName, const std::function<void(std::vector<Listener>&)>& change) {
  // A new event gets a null pointer here, which the next line reads as an empty list.
  Listeners& stored = eventHandles_[eventName];
  std::vector<Listener> listeners = stored ? *stored : std::vector<Listener>();
  std::erase_if(listeners, [](const Listener& listener) { return listener.owner.IsOver(); });
  change(listeners);
  stored = std::make_shared<const std::vector<Listener>>(std::move(listeners));
}

}  // namespace ZtFramework
