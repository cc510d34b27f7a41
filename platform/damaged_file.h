#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Renames a saved file that cannot be used to the first free "<name>.damaged-N", so that the next write does not
// destroy it, and logs that with the reason. Never throws.
void SetDamagedFileAside(const std::filesystem::path& file, std::string_view reason);

}  // namespace platform
