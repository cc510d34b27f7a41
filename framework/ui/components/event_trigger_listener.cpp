/*
 * Passes pointer events on to callbacks and, from the frame update, drives the repeat while the
 * pointer is held.
 */
#include "framework/ui/components/event_trigger_listener.h"

#include "engine/core/time.h"

namespace ZtFramework {
namespace {

constexpr float kTimeLongPress = 1;
constexpr float kRepeatPeriod = 0.02f;

}  // namespace

void EventTriggerListener::Relay(VoidDelegate callback) const {
  if (callback && isCanClick) callback(GetNode());
}

void EventTriggerListener::OnPointerDown(const PointerEvent&) {
  isPointerDown_ = true;
  timePointerDown_ = Time::Now();
  Relay(onSelect);
  Relay(onDown);
}

void EventTriggerListener::OnPointerUp(const PointerEvent&) {
  isPointerDown_ = false;
  Relay(onUp);
}

void EventTriggerListener::OnFrame() {
  if (!isPointerDown_) return;
  Relay(onUpdateSelect);
  if (!onPress || Time::Now() - timePointerDown_ <= kTimeLongPress) return;
  // At 60 frames a second, 0.02 s less 0.0167 s leaves 0.0033 s, so one frame is skipped and the
  // next fires.
  runTime_ -= Time::Delta();
  if (runTime_ >= 0) return;
  runTime_ = kRepeatPeriod;
  onPress(GetNode());
}

}  // namespace ZtFramework
