/*
 * Registers a temporary folder as a content root and writes test files into it, making the parent
 * folders first because an output stream makes none.
 */
#include "tests/support/temporary_content.h"

#include <fstream>

#include "engine/core/content_files.h"

namespace tests {

TemporaryContent::TemporaryContent() { engine::ContentFiles::AddRoot(folder_.Path()); }

void TemporaryContent::Write(const std::filesystem::path& relativePath, std::string_view text) const {
  const std::filesystem::path file = folder_.Path() / relativePath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace tests
