#pragma once

#include <filesystem>
#include <string_view>

#include "tests/support/temp_folder.h"

namespace tests {

// A folder of content files that lies in front of the shipped ones for the running game.
class TemporaryContent {
 public:
  TemporaryContent();

  void Write(const std::filesystem::path& relativePath, std::string_view text) const;

 private:
  TempFolder folder_;
};

}  // namespace tests
