#pragma once

#include <cstdint>
#include <string_view>

namespace ZtFramework::CRC32 {

// The IEEE 802.3 checksum of `bytes`, continuing from the checksum of what came before them.
std::uint32_t GetCrc32(std::string_view bytes, std::uint32_t before = 0);

}  // namespace ZtFramework::CRC32
