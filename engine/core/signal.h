#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

using Action = std::function<void()>;

// Listeners that are called in the order they were added, each until its owner is gone.
// A listener may connect, disconnect or destroy the signal; one added during a call waits for the next.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void Connect(Lifetime owner, Listener listener) {
    Rebuild([](const Slot&) { return true; });
    slots_->push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(listener)}));
  }
  // Connects a method of an Object.
  template <class Owner, class Base>
  void Connect(Owner* owner, void (Base::*method)(Args...)) {
    Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }
  void Disconnect(const Lifetime& owner) {
    Rebuild([&](const Slot& slot) { return slot.owner != owner; });
  }
  void Clear() {
    Rebuild([](const Slot&) { return false; });
  }
  bool IsEmpty() const {
    return !slots_ || std::ranges::all_of(*slots_, [](const auto& slot) { return slot->owner.IsOver(); });
  }

  void Emit(Args... args) const {
    const std::shared_ptr<const Slots> slots = slots_;
    if (!slots) return;
    for (const auto& slot : *slots) {
      if (slot->connected && !slot->owner.IsOver()) slot->listener(args...);
    }
  }

 private:
  struct Slot {
    Lifetime owner;
    Listener listener;
    bool connected = true;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  // Makes a new list, since a running Emit may be walking the old one.
  template <class Keep>
  void Rebuild(Keep keep) {
    auto kept = std::make_shared<Slots>();
    if (slots_) {
      for (const auto& slot : *slots_) {
        slot->connected = !slot->owner.IsOver() && keep(*slot);
        if (slot->connected) kept->push_back(slot);
      }
    }
    slots_ = std::move(kept);
  }

  std::shared_ptr<Slots> slots_;
};

}  // namespace engine
