#include "tests/support/temporary_content.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/content_files.h"

namespace tests {

TemporaryContent::TemporaryContent() {
  std::string pattern = std::filesystem::temp_directory_path() / "tovanji-content-XXXXXX";
  folder_ = mkdtemp(pattern.data());
  engine::ContentFiles::AddRoot(folder_);
}

TemporaryContent::~TemporaryContent() { std::filesystem::remove_all(folder_); }

void TemporaryContent::Write(const std::filesystem::path& relativePath, std::string_view text) const {
  std::filesystem::create_directories((folder_ / relativePath).parent_path());
  std::ofstream(folder_ / relativePath) << text;
}

}  // namespace tests
