#pragma once

#include <filesystem>
#include <string_view>

namespace ZtGame::ZipFileHelper {

// Unpacks an archive held in memory, overwriting. Every entry becomes a plain file or a folder inside `folder`.
// Throws std::runtime_error for a damaged or oversized archive and for a name that leads outside.
void UnZip(const std::filesystem::path& folder, std::string_view archive);

}  // namespace ZtGame::ZipFileHelper
