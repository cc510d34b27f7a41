#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/clip.h"

namespace engine {

// Clip files lie below `content/clips/` and are named by their stems. docs/motion.md describes them.

// The file whose clips every player knows.
inline constexpr std::string_view kCommonClips = "common";

// Read once and kept until the game ends. A missing or faulty file throws a ContentError.
const ClipSet& LoadClips(std::string_view name);

// A file's stem.
template <>
const ClipSet* ParseValue(std::string_view name);

// Throws a ContentError that names file, line and attribute.
ClipSet ParseClips(std::string fileName, std::string xml);

// Reads every clip file and answers what is wrong with them.
std::vector<std::string> CheckClips();

}  // namespace engine
