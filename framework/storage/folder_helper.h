#pragma once

#include <string>

namespace ZtFramework::FolderHelper {

// The private folder under which the game keeps every file.
std::string AbsolutePath();

// 32 lower-case hexadecimal digits, or empty when the file cannot be read.
std::string GetMD5HashFromFile(const std::string& fullPath);

}  // namespace ZtFramework::FolderHelper
