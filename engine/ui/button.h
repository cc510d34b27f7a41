#pragma once

#include <string>

#include "engine/input/pointer_event.h"

namespace engine {

// Fires when its node, or a graphic below it that catches the pointer, is clicked. It has no look of its own.
class Button : public Component, public IPressHandler {
 public:
  Signal<> onClick;

  // False also inside a canvas group that is not interactable.
  bool IsInteractable() const;
  virtual void SetInteractable(bool interactable) { interactable_ = interactable; }

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  // Gives a node without a graphic an invisible one, so that its rectangle takes the pointer.
  void OnCreate() override;

 private:
  bool interactable_ = true;
  // The name of a described method, on this node or one above, that a click calls.
  std::string method_;
};

}  // namespace engine
