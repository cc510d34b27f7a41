/*
 * Cuts text into views without copying, so the results are good only as long as the caller's
 * characters.
 */
#include "engine/core/strings.h"

#include <algorithm>

namespace engine {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start < text.size();) {
    // With no separator left, the last piece runs to the end of the text.
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    // "a, ,b" split at commas gives "a" and "b": the middle piece trims to nothing.
    if (const auto word = Trim(text.substr(start, end - start)); !word.empty()) words.push_back(word);
    start = end + 1;
  }
  return words;
}

}  // namespace engine
