/*
 * Writes dates by a format and reads a few numeric layouts back. ToString cuts one escape, quoted
 * piece or run of equal characters at a time off the front of the format and hands the runs to
 * FormatRun. Parse splits the text into integers, puts the year first and leaves it to the
 * DateTime constructor to reject impossible values. Month and day names are English whatever the
 * system's language.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "platform/date_time.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr size_t kFractionDigits = 7;

// One or two letters give the number, three the short name, more the whole name.
std::string NumberOrName(int number, std::string_view name, size_t letters) {
  if (letters <= 2) return fmt::format("{:0{}}", number, letters);
  return std::string(letters == 3 ? name.substr(0, 3) : name);
}

std::string FormatRun(const DateTime& date, char letter, size_t length) {
  // The width is capped at two, so "HHHH" prints the same as "HH".
  const auto padded = [&](int number) { return fmt::format("{:0{}}", number, std::min<size_t>(length, 2)); };
  switch (letter) {
    // For 2027, "yy" gives 27, "yyyy" gives 2027 and "yyyyy" gives 02027.
    case 'y': return length <= 2 ? padded(date.Year() % 100) : fmt::format("{:0{}}", date.Year(), length);
    case 'M': return NumberOrName(date.Month(), kMonthNames[date.Month() - 1], length);
    case 'd': return NumberOrName(date.Day(), kDayNames[static_cast<size_t>(date.DayOfWeek())], length);
    case 'H': return padded(date.Hour());
    // Maps 0 to 12, 12 to 12 and 13 to 1.
    case 'h': return padded((date.Hour() + 11) % 12 + 1);
    case 'm': return padded(date.Minute());
    case 's': return padded(date.Second());
    case 't': return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, length);
    case 'f':
      if (length > kFractionDigits) throw std::invalid_argument("a date has only seven digits of a second");
      // Padding to all seven digits before cutting keeps the leading zeros and never rounds:
      // 0.0456 seconds is 0456000, and "fff" gives 045.
      return fmt::format("{:0{}}", date.Ticks() % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, length);
    // Separators and unknown letters come out as they went in.
    default: return std::string(length, letter);
  }
}

// The numbers of a text in which single separators stand between them; none if it is anything else.
std::vector<int> SeparatedNumbers(std::string_view text) {
  std::vector<int> numbers;
  const char* const end = text.data() + text.size();
  for (const char* next = text.data(); next != end;) {
    // from_chars accepts a minus sign, so "2027--1-4" gives a month of -1, which the constructor
    // then rejects.
    const auto [stop, error] = std::from_chars(next, end, numbers.emplace_back());
    if (error != std::errc()) return {};
    if (stop == end) return numbers;
    if (std::string_view("-/:T ").find(*stop) == std::string_view::npos) return {};
    next = stop + 1;
  }
  // Reached by an empty text and by one that ends in a separator.
  return {};
}

}  // namespace

std::string DateTime::ToString(std::string_view format) const {
  std::string text;
  while (!format.empty()) {
    const char first = format.front();
    // Two characters is the length of a backslash with the one it protects; the other branches set
    // their own.
    size_t used = 2;
    if (first == '\\') {
      if (format.size() < used) throw std::invalid_argument("a date format ends in a backslash");
      text += format[1];
    } else if (first == '\'' || first == '"') {
      const size_t closing = format.find(first, 1);
      if (closing == std::string_view::npos) throw std::invalid_argument("a date format has an open quote");
      text += format.substr(1, closing - 1);
      used = closing + 1;
    } else {
      // A run that reaches the end of the format makes the search return npos, hence the min.
      used = std::min(format.find_first_not_of(first), format.size());
      text += FormatRun(*this, first, used);
    }
    format.remove_prefix(used);
  }
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
  std::vector<int> parts = SeparatedNumbers(text);
  if (parts.size() != 3 && parts.size() != 5 && parts.size() != 6) return std::nullopt;
  // One or two digits before the first separator mean month, day, year: 01/04/2027 is rotated from
  // 1, 4, 2027 to 2027, 1, 4.
  const bool monthComesFirst = text.find_first_not_of("0123456789") <= 2;
  if (monthComesFirst) std::rotate(parts.begin(), parts.begin() + 2, parts.begin() + 3);
  // Fills a missing time, or missing seconds, with zeros.
  parts.resize(6);
  try {
    return DateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], kind);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace platform
