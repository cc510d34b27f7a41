/*
 * Gathers log lines from a folder tree and filters them by plain text search, without parsing the
 * JSON.
 */
#include "tools/panels/click_log_files.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

namespace ZtGame {

std::vector<std::string> ReadClickLogs(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  // With an error code, a missing folder gives an empty loop instead of an exception.
  std::error_code ignored;
  // The set sorts the paths, as directory iteration promises no order.
  std::set<fs::path> files;
  for (const auto& entry :
       fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ignored)) {
    if (entry.is_regular_file(ignored)) files.insert(entry.path());
  }
  std::vector<std::string> lines;
  for (const fs::path& file : files) {
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
  }
  return lines;
}

bool ClickLogFilter::Keeps(std::string_view line) const {
  const auto has = [line](std::string_view text) { return line.find(text) != line.npos; };
  // The comma makes the match exact, so level 12 does not find 123.
  if (level && !has(fmt::format("LevelId\":{},", *level))) return false;
  // A loss is logged as 0, or not at all by a writer that leaves defaults out.
  if (result && !has(fmt::format("Result\":{}", *result)) && (*result != 0 || has("Result"))) return false;
  if (userId && !has(fmt::format("UserId\":{}", *userId))) return false;
  // Compares with the one setting that rejects this line: 0 if it has props, 1 if not. An empty
  // useProp equals neither.
  return useProp != (has("PropId") ? 0 : 1);
}

}  // namespace ZtGame
