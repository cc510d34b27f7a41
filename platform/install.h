#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/setup_error.h"

namespace platform {

struct PlatformOptions {
  // Empty for the user's usual data folder.
  std::filesystem::path DataDir;
  // Deploy settings that replace the defaults: first the file's, if one is named, then each "KEY=VALUE".
  std::filesystem::path SettingsFile;
  std::vector<std::string> Assignments;
  // When set, the clock is a SteppedClock that starts here; a date without a kind is local time.
  std::optional<DateTime> SteppedFrom;
  // False keeps links in Links().History() and starts no browser.
  bool OpenLinks = true;
  // Whether the log also goes to log.txt in the data folder.
  bool WriteLogFile = false;
};

// Provides every platform service for one game; they end with the other singletons. A test may provide its own
// afterwards. Throws SetupError for a bad setting or an unusable data folder.
void InstallPlatform(const PlatformOptions& options);

}  // namespace platform
