#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A map from names that can be searched without making a string.
template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

std::string_view Trim(std::string_view text);

// The trimmed, non-empty pieces between any of the `separators`.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");

// The number that the whole text spells, whatever the locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace engine
