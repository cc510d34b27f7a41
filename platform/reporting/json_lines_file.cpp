/*
 * Appends records to a file and moves it aside before it would pass its cap.
 */
#include "platform/reporting/json_lines_file.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

void JsonLinesFile::Append(const nlohmann::ordered_json& record) const {
  const std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
  if (line.size() > cap_) return;

  std::error_code error;
  // Fails when there is no file yet. Creating the folder then resets `error`, so the write below
  // goes ahead.
  const std::uintmax_t size = std::filesystem::file_size(path_, error);
  if (error) {
    std::filesystem::create_directories(path_.parent_path(), error);
  } else if (size + line.size() > cap_) {
    // With a cap of 1000, a 950-byte file and a 60-byte line make 1010, so the file moves first.
    std::filesystem::rename(path_, path_.string() + ".old", error);
  }
  if (!error) std::ofstream(path_, std::ios::app | std::ios::binary) << line;
}

}  // namespace platform
