#pragma once

#include "engine/ui/button.h"

namespace engine {

// A button that flips between on and off, and shows its `mark` node while on.
class Toggle : public Button {
 public:
  Signal<bool> onValueChanged;

  bool IsOn() const { return on_; }
  void SetOn(bool on);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  bool on_ = false;
  Ref<Node> mark_;
};

}  // namespace engine
