#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/core/time.h"

namespace engine {

// Calls `action` once a frame, from the next frame on, until `owner` is gone.
void EveryFrame(Lifetime owner, Action action);

// Calls `action` each time `period` seconds have passed, until `owner` is gone.
void EveryPeriod(Lifetime owner, float period, Action action, TimeMode mode = TimeMode::Scaled);

// Hands `onChange` the value of `read` now, and again in every frame that finds it changed.
template <class Read, class OnChange>
void Watch(Lifetime owner, Read read, OnChange onChange) {
  auto last = read();
  onChange(last);
  EveryFrame(std::move(owner), [last, read, onChange]() mutable {
    if (auto now = read(); now != last) onChange(last = std::move(now));
  });
}

}  // namespace engine
