#pragma once

#include <filesystem>
#include <string_view>

namespace tests {

/// A folder of content files that lies in front of the shipped ones for the running game.
class TemporaryContent {
 public:
  TemporaryContent();
  TemporaryContent(const TemporaryContent&) = delete;
  TemporaryContent& operator=(const TemporaryContent&) = delete;
  ~TemporaryContent();

  void Write(const std::filesystem::path& relativePath, std::string_view text) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace tests
