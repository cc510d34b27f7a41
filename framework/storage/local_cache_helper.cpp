/*
 * Stores and fetches files by paths relative to the game's data folder, which GetFullPath turns
 * into full ones. Save and Get encipher and decipher when given a key, so a file must be read with
 * the key it was written with, or with none. The folder functions work on whole trees; only
 * RecursiveCopyDirectory takes full paths.
 */
#include "framework/storage/local_cache_helper.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/storage/folder_helper.h"
#include "framework/storage/security_helper.h"
#include "platform/files.h"

namespace ZtFramework::LocalCacheHelper {
namespace {

namespace fs = std::filesystem;

bool IsOrContains(const fs::path& outer, const fs::path& inner) {
  // The relative path starts with ".." just when `inner` lies outside: from /a/b, /a/b/c gives
  // "c", /a/b gives "." and /a/x gives "../x". The weak form is needed because a copy's target may
  // not exist yet.
  return *fs::weakly_canonical(inner).lexically_relative(fs::weakly_canonical(outer)).begin() != "..";
}

}  // namespace

bool Save(std::string_view path, std::string_view bytes, std::string_view key) {
  return Save(path, [bytes] { return std::string(bytes); }, key);
}

bool Save(std::string_view path, const std::function<std::string()>& producer, std::string_view key) {
  // A blank path returns before the producer is called.
  if (engine::Trim(path).empty()) return false;
  // Outside the try block, so an error from the producer or the cipher reaches the caller; only a
  // failed write turns into false.
  const std::string bytes = key.empty() ? producer() : SecurityHelper::ToAESEncryptBytes(producer(), key);
  try {
    platform::WriteFileAtomically(GetFullPath(path), bytes);
    return true;
  } catch (const std::system_error& error) {
    engine::Log::Error("Not saved: {}", error.what());
    return false;
  }
}

std::optional<std::string> Get(std::string_view path, std::string_view key) {
  std::optional<std::string> bytes = platform::ReadFile(GetFullPath(path));
  if (bytes && !key.empty()) return SecurityHelper::ToAESDecryptBytes(*bytes, key);
  return bytes;
}

bool Exists(std::string_view path) {
  // Taking the error code makes a failed lookup answer false instead of throwing.
  std::error_code missing;
  return fs::is_regular_file(GetFullPath(path), missing);
}

std::string GetFullPath(std::string_view path) { return fmt::format("{}/{}", FolderHelper::AbsolutePath(), path); }

void Delete(std::string_view path) {
  // Exists accepts regular files only, so a folder is left alone.
  if (Exists(path)) fs::remove(GetFullPath(path));
}

void CopyDirectory(std::string_view source, std::string_view target) {
  const std::string from = GetFullPath(source);
  const std::string to = GetFullPath(target);
  // An empty target would name the data folder itself.
  if (!fs::is_directory(from) || target.empty()) return;
  // Has to run before the removal below, which would delete the source along with a target that
  // holds it. A target inside the source would be copied into itself.
  if (IsOrContains(to, from) || IsOrContains(from, to)) {
    throw std::invalid_argument(fmt::format("cannot copy {} to {}: one holds the other", source, target));
  }
  // Clears the old target so that files absent from the source do not linger there.
  fs::remove_all(to);
  RecursiveCopyDirectory(from, to);
}

void RecursiveCopyDirectory(const std::string& fullSource, const std::string& fullTarget) {
  fs::create_directories(fullTarget);
  for (const fs::directory_entry& entry : fs::directory_iterator(fullSource)) {
    const fs::path copy = fullTarget / entry.path().filename();
    if (entry.is_directory()) {
      RecursiveCopyDirectory(entry.path(), copy);
    } else if (const std::optional<std::string> bytes = platform::ReadFile(entry)) {
      // A file for which ReadFile returns nothing is left out without an error.
      platform::WriteFileAtomically(copy, *bytes);
    }
  }
}

// Removes files and subfolders but keeps the folder itself.
void ClearDirectory(std::string_view path) {
  const fs::path folder = GetFullPath(path);
  if (!fs::is_directory(folder)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
}

}  // namespace ZtFramework::LocalCacheHelper
