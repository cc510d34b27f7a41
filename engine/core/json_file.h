#pragma once

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/content_files.h"

namespace engine {

// Hands the parsed file to `read`. Whatever goes wrong in either becomes a ContentError that names the file.
template <class F>
void ReadJsonFile(const std::filesystem::path& path, F read) {
  try {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw ContentError("it cannot be read");
    read(nlohmann::json::parse(*text));
  } catch (const std::exception& error) {
    throw ContentError(fmt::format("{}: {}", path.string(), error.what()));
  }
}

}  // namespace engine
