#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/text/text.h"

namespace engine {

// One line that the player types into `label`. A click starts the editing; Enter, Escape or a press elsewhere ends it.
class TextInput : public Component, public IPressHandler {
 public:
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  bool IsEditing() const { return editing_; }

  void OnPointerClick(const PointerEvent&) override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDeactivate() override { editing_ = false; }

 private:
  void OnKey(Key key);
  void EndEdit();
  void Show();

  std::string value_;
  Ref<Text> label_;
  // Shown while there is no text.
  Ref<Node> placeholder_;
  bool editing_ = false;
};

}  // namespace engine
