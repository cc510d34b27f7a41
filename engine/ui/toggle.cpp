/*
 * Flips a stored state on each click; creation first applies that state to the mark, which emits
 * nothing because the state does not change.
 */
#include "engine/ui/toggle.h"

#include <utility>

#include "engine/scene/fields.h"

namespace engine {

void Toggle::OnCreate() {
  Button::OnCreate();
  SetOn(on_);
  onClick.Connect(this, [this] { SetOn(!on_); });
}

void Toggle::SetOn(bool on) {
  if (mark_) mark_->SetActive(on);
  if (std::exchange(on_, on) != on) onValueChanged.Emit(on);
}

void Toggle::Describe(Fields& fields) {
  Button::Describe(fields);
  fields("on", on_);
  fields("mark", mark_);
}

}  // namespace engine
