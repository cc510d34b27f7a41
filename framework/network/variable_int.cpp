/*
 * Encodes and decodes the numbers of the frame's sub-header without allocating; 300 becomes the
 * bytes 0xAC 0x02.
 */
#include "framework/network/variable_int.h"

#include <algorithm>

namespace ZtFramework::VariableInt {
namespace {

constexpr int kGroupBits = 7;
constexpr std::uint32_t kMoreFollows = 0x80;

}  // namespace

std::size_t EncodeVarint32(std::array<char, kMaxBytes>& buffer, std::uint32_t value) {
  std::size_t count = 0;
  // The cast keeps the low eight bits: seven of the value plus the marker.
  for (; value >= kMoreFollows; value >>= kGroupBits) buffer[count++] = static_cast<char>(value | kMoreFollows);
  buffer[count++] = static_cast<char>(value);
  return count;
}

std::size_t GetVarint32Ptr(std::string_view bytes, std::uint32_t& value) {
  value = 0;
  for (std::size_t i = 0; i < std::min(bytes.size(), kMaxBytes); ++i) {
    const std::uint32_t byte = static_cast<unsigned char>(bytes[i]);
    // The fifth byte is shifted by 28, so only its low four bits fit and the others are dropped.
    value |= (byte & ~kMoreFollows) << (kGroupBits * i);
    if (byte < kMoreFollows) return i + 1;
  }
  value = 0;
  return 0;
}

}  // namespace ZtFramework::VariableInt
