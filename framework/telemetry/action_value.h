#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ZtFramework {

// One of the four values of an action-log entry, as the text that the server stores. Converts implicitly, so
// writers pass their flags, numbers, enumerators and texts as they are.
class ActionValue {
 public:
  ActionValue() = default;
  ActionValue(const char* text) : text_(text ? text : "") {}
  ActionValue(std::string_view text) : text_(text) {}
  ActionValue(std::string text) : text_(std::move(text)) {}
  ActionValue(char character) : text_(1, character) {}
  ActionValue(float number);
  ActionValue(double number);
  ActionValue(const std::vector<int>& list);

  // A flag becomes "1" or "0".
  template <std::integral T>
  ActionValue(T number) : text_(std::to_string(number)) {}

  template <class T>
    requires std::is_enum_v<T>
  ActionValue(T enumerator) : ActionValue(static_cast<std::underlying_type_t<T>>(enumerator)) {}

  // A record, given as its JSON text. Its commas become semicolons, as a list's do.
  static ActionValue FromJson(std::string json);

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace ZtFramework
