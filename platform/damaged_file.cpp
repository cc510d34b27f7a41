/*
 * Finds a free name, renames the file to it and logs the outcome, taking file system errors as
 * codes.
 */
#include "platform/damaged_file.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace platform {

void SetDamagedFileAside(const std::filesystem::path& file, std::string_view reason) {
  std::error_code error;
  std::filesystem::path aside;
  int number = 0;
  // With damaged-1 and damaged-2 present this stops at damaged-3. If the check itself fails,
  // exists returns false, which ends the loop.
  do {
    aside = fmt::format("{}.damaged-{}", file.string(), ++number);
  } while (std::filesystem::exists(aside, error));

  std::filesystem::rename(file, aside, error);
  if (error) {
    engine::Log::Error("{} cannot be read ({}) nor moved aside ({})", file.string(), reason, error.message());
  } else {
    engine::Log::Warning("{} cannot be read ({}); it is kept as {}", file.string(), reason, aside.filename().string());
  }
}

}  // namespace platform
