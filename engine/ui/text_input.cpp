/*
 * Edits one line of text by feeding the shared input's key and text signals into SetValue while
 * editing_ is set, and redraws the label with a trailing bar as the cursor.
 */
#include "engine/ui/text_input.h"

#include <utility>

#include "engine/scene/fields.h"

namespace engine {
namespace {

// Removes one UTF-8 code point, not one byte: continuation bytes (10xxxxxx) go first, then the
// byte that leads them. An "é", stored as C3 A9, loses both bytes, and empty text stays empty.
std::string WithoutLastCharacter(std::string text) {
  const auto isContinuation = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
  while (!text.empty() && isContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

void TextInput::OnCreate() {
  Input& input = Input::Instance();
  input.onKey.Connect(this, &TextInput::OnKey);
  input.onText.Connect(this, [this](const std::string& typed) {
    if (editing_) SetValue(value_ + typed);
  });
  // Typed text is shown literally, so characters that look like markup must not be interpreted.
  label_->SetMarkup(false);
  Show();
}

void TextInput::SetValue(std::string value) {
  if (value == value_) return;
  value_ = std::move(value);
  Show();
  onValueChanged.Emit(value_);
}

void TextInput::OnPointerClick(const PointerEvent&) {
  editing_ = true;
  Show();
}

void TextInput::OnFrame() {
  const Input& input = Input::Instance();
  if (editing_ && input.WentDown() && !GetNode().ScreenRect().Contains(input.Position())) EndEdit();
}

void TextInput::OnKey(Key key) {
  if (!editing_) return;
  // Whatever key arrives here other than Backspace ends the edit.
  key == Key::Backspace ? SetValue(WithoutLastCharacter(value_)) : EndEdit();
}

void TextInput::EndEdit() {
  editing_ = false;
  Show();
  onEndEdit.Emit(value_);
}

void TextInput::Show() {
  label_->SetText(editing_ ? value_ + "|" : value_);
  if (placeholder_) placeholder_->SetActive(value_.empty() && !editing_);
}

void TextInput::Describe(Fields& fields) {
  fields("value", value_);
  fields("label", label_);
  fields("placeholder", placeholder_);
}

}  // namespace engine
