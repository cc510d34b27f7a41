#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A mistake in the game's content. The message names the file and the place.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The files that ship with the game, by relative path: first from `baked/`, then from `content/`.
// Both lie beside the executable, or in `../share/tovanji` once installed.
namespace ContentFiles {

std::optional<std::filesystem::path> Find(std::string_view relativePath);
// Like `Find`, but a missing file is a content error.
std::filesystem::path Require(std::string_view relativePath);
std::optional<std::string> Read(std::string_view relativePath);
// The full paths of all files with this extension (".xml") below a folder, sorted.
std::vector<std::filesystem::path> List(std::string_view folder, std::string_view extension);
// Puts a folder in front of the others for the rest of this game.
void AddRoot(std::filesystem::path root);

}  // namespace ContentFiles

// A whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace engine
