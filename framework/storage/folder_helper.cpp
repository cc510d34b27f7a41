/*
 * Gives the root folder for stored files and the digest of a file, which is read whole into
 * memory.
 */
#include "framework/storage/folder_helper.h"

#include "engine/core/content_files.h"
#include "framework/util/utility.h"
#include "platform/data_folder.h"

namespace ZtFramework::FolderHelper {

std::string AbsolutePath() { return platform::DataPath().string(); }

std::string GetMD5HashFromFile(const std::string& fullPath) {
  const std::optional<std::string> bytes = engine::ReadFile(fullPath);
  // An empty file still has a digest; only an unreadable one gives empty text.
  return bytes ? Utility::md5(*bytes) : std::string();
}

}  // namespace ZtFramework::FolderHelper
