#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "game/prelude.h"

namespace ZtGame {

// Carries the key of a label's text for others to read. It never writes the label, not even for a new language.
class LocalizationText : public Component {
 public:
  const std::string& TextKey() const { return textKey_; }
  void SetTextKey(std::string key) { textKey_ = std::move(key); }

  void Describe(Fields& fields) override { fields("textKey", textKey_); }

 private:
  std::string textKey_;
};

// The same on a label with tags.
class LocalizationTextEx : public LocalizationText {};

}  // namespace ZtGame
