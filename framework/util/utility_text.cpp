/*
 * Parses and formats text: numbers with a fallback value, dotted versions, grouped or shortened
 * amounts, markup and MD5 digests. The number parsers return the caller's default on bad input,
 * whereas both version functions go through VersionParts, which throws. IndianNumberFormat picks a
 * unit and leaves the digits to Abbreviated, or to NumberSystemFormat when nothing is to be
 * shortened.
 */
#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

#include "engine/core/random.h"
#include "framework/util/string_extention.h"
#include "framework/util/utility.h"

namespace ZtFramework::Utility {
namespace {

// "1.12.3" gives {1, 12, 3}, so parts compare as numbers and not as text. A part that is no int,
// as in "1.x", throws std::invalid_argument.
std::vector<int> VersionParts(std::string_view version) {
  std::vector<int> parts;
  for (const std::string& piece : Split(version, ".")) {
    const std::optional<int> part = TryParse<int>(piece);
    if (!part) throw std::invalid_argument(fmt::format("\"{}\" is not a version", version));
    parts.push_back(*part);
  }
  return parts;
}

// The number in `unit`s, cut off after two decimals.
std::string Abbreviated(int64_t number, int64_t unit, std::string_view suffix) {
  // Whole-number division cuts and never rounds up: 9,999,999 in lakhs is 9,999,999 / 1,000 =
  // 9,999 hundredths, shown as 99.99L and not as 100L. The unit must be at least 100, or the
  // divisor becomes zero.
  const int64_t hundredths = number / (unit / 100);
  return fmt::format("{}{}", static_cast<double>(hundredths) / 100, suffix);
}

}  // namespace

int64_t ToLong(std::string_view text, int64_t defaultValue) { return TryParse<int64_t>(text).value_or(defaultValue); }
double ToDouble(std::string_view text, double defaultValue) { return TryParse<double>(text).value_or(defaultValue); }
float ToFloat(std::string_view text, float defaultValue) { return TryParse<float>(text).value_or(defaultValue); }
// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
float Round(float value) { return std::floor(value + 0.5f); }
float GetRandomFloat() { return Random::Value(); }

std::vector<int> GetRandomFromTwoNumber(int sourceCount, int chosenCount) {
  std::vector<int> shuffled(std::max(sourceCount, 0));
  std::iota(shuffled.begin(), shuffled.end(), 0);
  Random::Shuffle(shuffled);
  std::vector<int> marked = shuffled;
  for (int i = 0; i < std::min(sourceCount, chosenCount); ++i) marked[shuffled[i]] = 1;
  return marked;
}

std::string RemoveMarkupTags(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // A '<' with no '>' after it, and the empty pair "<>", are kept as ordinary text. "<b>Hi</b>
    // <>" becomes "Hi <>".
    const size_t closing = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
    if (closing == std::string_view::npos || closing == i + 1) {
      plain += text[i];
    } else {
      i = closing;
    }
  }
  return plain;
}

std::string md5(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
    throw std::runtime_error("MD5 is not available");
  // Two lower-case digits for each byte, 32 in all, with leading zeros kept. GameUpdater compares
  // this text exactly, so the case matters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

int CompareTwoVersion(std::string_view remote, std::string_view local) {
  std::vector<int> remoteParts = VersionParts(remote);
  std::vector<int> localParts = VersionParts(local);
  const size_t count = std::max(remoteParts.size(), localParts.size());
  // Padding with -1 ranks a missing part below a zero: "1.2" becomes {1, 2, -1} and is older than
  // "1.2.0".
  remoteParts.resize(count, -1);
  localParts.resize(count, -1);
  if (remoteParts == localParts) return 0;
  return remoteParts > localParts ? 1 : -1;
}

int64_t Int64Version(std::string_view version) {
  const std::vector<int> parts = VersionParts(version);
  if (parts.size() < 3)
    throw std::invalid_argument(fmt::format("the version \"{}\" has fewer than three parts", version));
  // "1.2.3" gives 102,000,000,003. The numbers sort like the versions while the second part stays
  // below 100 and the third below 1,000,000,000; parts after the third are ignored.
  return parts[0] * int64_t{100'000'000'000} + parts[1] * int64_t{1'000'000'000} + parts[2];
}

std::string NumberSystemFormat(int64_t number, std::string_view separator) {
  if (number < 1000 || number >= 1'000'000'000'000) return std::to_string(number);
  // The leading groups come from the recursive call, and the padding keeps inner zeros: 1,002,003
  // is built from "1", "002" and "003". Negative numbers and those from 1,000,000,000,000 up are
  // returned as plain digits.
  return fmt::format("{}{}{:03}", NumberSystemFormat(number / 1000, separator), separator, number % 1000);
}

std::string IndianNumberFormat(int64_t number, bool abbreviate) {
  constexpr int64_t kLakh = 100'000;
  constexpr int64_t kCrore = 10'000'000;
  constexpr int64_t kBillion = 1'000'000'000;
  if (!abbreviate || number < kLakh) return NumberSystemFormat(number);
  if (number < kCrore) return Abbreviated(number, kLakh, "L");
  if (number < kBillion) return Abbreviated(number, kCrore, "Cr");
  return Abbreviated(number, kBillion, "B");
}

}  // namespace ZtFramework::Utility
