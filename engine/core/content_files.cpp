/*
 * Looks up relative paths in an ordered list of root folders, where the first root that has the
 * file wins. The list is made at first use, and AddRoot changes it for later calls only.
 */
#include "engine/core/content_files.h"

#include <fstream>
#include <map>

#include "engine/core/singleton.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Roots : Singleton<Roots> {
  Roots() {
    // The link leads to the running executable, so the working directory does not matter. From
    // /usr/bin, without a content folder there, the base becomes /usr/share/tovanji.
    fs::path base = fs::read_symlink("/proc/self/exe").parent_path();
    if (!fs::exists(base / "content")) base = base.parent_path() / "share" / "tovanji";
    folders = {base / "baked", base / "content"};
  }

  std::vector<fs::path> folders;
};

}  // namespace

std::optional<fs::path> ContentFiles::Find(std::string_view relativePath) {
  for (const fs::path& root : Roots::Instance().folders) {
    std::error_code ignored;
    if (fs::is_regular_file(root / relativePath, ignored)) return root / relativePath;
  }
  return std::nullopt;
}

fs::path ContentFiles::Require(std::string_view relativePath) {
  if (auto path = Find(relativePath)) return *path;
  throw ContentError("the game's file " + std::string(relativePath) + " is missing");
}

std::optional<std::string> ContentFiles::Read(std::string_view relativePath) {
  const auto path = Find(relativePath);
  return path ? ReadFile(*path) : std::nullopt;
}

std::vector<fs::path> ContentFiles::List(std::string_view folder, std::string_view extension) {
  std::map<fs::path, fs::path> byRelativePath;
  for (const fs::path& root : Roots::Instance().folders) {
    // With an error code, a root that lacks the folder yields an empty range instead of an
    // exception.
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
      // emplace keeps the entry that is there, so an earlier root hides the same relative path in
      // a later one. The map also gives the sorted order.
      if (entry.path().extension() == extension) byRelativePath.emplace(entry.path().lexically_relative(root), entry);
    }
  }
  std::vector<fs::path> files;
  for (auto& [relative, full] : byRelativePath) files.push_back(std::move(full));
  return files;
}

void ContentFiles::AddRoot(fs::path root) {
  auto& folders = Roots::Instance().folders;
  folders.insert(folders.begin(), std::move(root));
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  std::ifstream file(path, std::ios::binary);
  // Checked before the buffer is made, because the size is meaningless after an error.
  if (error || !file) return std::nullopt;
  std::string bytes(size, '\0');
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace engine
