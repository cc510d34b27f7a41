/*
 * Compares, splits and replaces text, reads numbers and converts Base64. ReplaceAll and ToIntArray
 * are built on Split, and the number readers on TryParse, differing in how they report a failure.
 * The Base64 pair uses OpenSSL's block functions, with the sizes and padding worked out here.
 */
#include "framework/util/string_extention.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace ZtFramework {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

// Changes A to Z alone, so the bytes of other UTF-8 letters stay as they are and the locale plays
// no part.
char LowerCase(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

template <class T>
bool ParseInto(std::string_view text, T& value, T defaultValue) {
  const std::optional<T> number = TryParse<T>(text);
  value = number.value_or(defaultValue);
  return number.has_value();
}

}  // namespace

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), LowerCase);
  return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Text that was put in is not searched again. An empty `from` changes nothing, because Split
  // then returns the whole text as one piece.
  return fmt::to_string(fmt::join(Split(text, from), to));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at position 0 without end, so the loop is skipped for it.
  // There is at least one piece in the result: "a,,b" gives "a", "" and "b", and an empty text
  // gives one empty piece.
  while (!separator.empty()) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

namespace StringExtention {

bool TryToLong(std::string_view text, int64_t& value, int64_t defaultValue) {
  return ParseInto(text, value, defaultValue);
}
bool TryToInt(std::string_view text, int& value, int defaultValue) { return ParseInto(text, value, defaultValue); }
int ToInt32(std::string_view text, int defaultValue) { return TryParse<int>(text).value_or(defaultValue); }

std::vector<int> ToIntArray(std::string_view text, std::string_view separator) {
  std::vector<int> numbers;
  if (separator.empty()) return numbers;
  for (const std::string& piece : Split(text, separator)) {
    // With a comma, "1,,x,3" gives 1, 0 and 3.
    if (!piece.empty()) numbers.push_back(StringConvertToInt(piece));
  }
  return numbers;
}

std::string EncodeBase64(std::string_view bytes) {
  // Each group of three bytes, even a partial one, takes four digits: 4 bytes need (4 + 2) / 3 * 4
  // = 8. The zero that EVP_EncodeBlock writes after them falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
  return text;
}

std::string DecodeBase64(std::string_view text) {
  std::string digits(text);
  // Blanks such as line breaks go first, so that the length test counts digits and padding alone.
  std::erase_if(digits, [](char letter) { return kBlanks.find(letter) != std::string_view::npos; });
  // Without a "=" the search gives npos, which is cut to the length so that the padding comes out
  // as 0.
  const size_t firstPad = std::min(digits.find('='), digits.size());
  const size_t padding = digits.size() - firstPad;
  std::string bytes(digits.size() / 4 * 3, '\0');
  const bool wellShaped =
      digits.size() % 4 == 0 && padding <= 2 && digits.find_first_not_of('=', firstPad) == std::string::npos;
  if (!wellShaped || EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                     reinterpret_cast<const unsigned char*>(digits.data()),
                                     static_cast<int>(digits.size())) != static_cast<int>(bytes.size())) {
    throw std::invalid_argument("the text is not Base64");
  }
  // EVP_DecodeBlock counts padding as zero bytes, so they are cut off here: "QQ==" decodes to 3
  // bytes, of which 3 - 2 = 1 remains, "A".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace StringExtention
}  // namespace ZtFramework
