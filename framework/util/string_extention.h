#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/strings.h"
#include "framework/prelude.h"

// Text functions. Bytes are held in std::string throughout the game.
namespace ZtFramework {

std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// The decimal number that the whole text spells, blanks around it and a plus sign allowed.
template <class T>
std::optional<T> TryParse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const std::optional<T> number = ParseNumber<T>(text);
  if constexpr (std::is_floating_point_v<T>) {
    if (number && !std::isfinite(*number)) return std::nullopt;
  }
  return number;
}

namespace StringExtention {

inline std::vector<uint8_t> ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// These answer whether the text is a number, and set `value` to it or to the default.
bool TryToLong(std::string_view text, int64_t& value, int64_t defaultValue = 0);
bool TryToInt(std::string_view text, int& value, int defaultValue = 0);

int ToInt32(std::string_view text, int defaultValue = 0);
inline int StringConvertToInt(std::string_view text) { return ToInt32(text); }

// Empty pieces are dropped and pieces that are not numbers read as 0.
std::vector<int> ToIntArray(std::string_view text, std::string_view separator);

std::string EncodeBase64(std::string_view bytes);
// Throws std::invalid_argument for text that is not Base64.
std::string DecodeBase64(std::string_view text);

}  // namespace StringExtention
}  // namespace ZtFramework
