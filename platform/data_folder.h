#pragma once

#include <filesystem>

#include "platform/file_descriptor.h"

namespace platform {

// The folder of everything that the game stores, held against other instances for as long as this lives.
class DataFolder {
 public:
  // Creates the folder. Throws SetupError if it cannot be written or another instance holds it.
  explicit DataFolder(const std::filesystem::path& path);

  // $XDG_DATA_HOME/tovanji, or its usual place under the home folder.
  static std::filesystem::path DefaultPath();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  FileDescriptor lock_;
};

// The absolute path of the running game's data folder.
const std::filesystem::path& DataPath();

}  // namespace platform
