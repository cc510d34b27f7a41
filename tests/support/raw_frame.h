#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/network/crc32.h"

namespace ZtFramework {

// Puts a right version, length and checksum in front of any sub-header and payload.
inline std::string RawFrame(std::string_view body) {
  const auto bigEndian = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                       static_cast<char>(value)};
  };
  std::string frame = std::string{0, 3} + bigEndian(10 + body.size()) + bigEndian(0) + std::string(body);
  return frame.replace(6, 4, bigEndian(CRC32::GetCrc32(frame)));
}

}  // namespace ZtFramework
