#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Unsigned 32-bit numbers in groups of seven bits, lowest first, with the top bit set on all but the last byte.
namespace ZtFramework::VariableInt {

inline constexpr std::size_t kMaxBytes = 5;

// Returns the number of bytes written.
std::size_t EncodeVarint32(std::array<char, kMaxBytes>& buffer, std::uint32_t value);

// Returns the number of bytes read, or 0 with a value of 0 when the number does not end within `bytes`.
std::size_t GetVarint32Ptr(std::string_view bytes, std::uint32_t& value);

}  // namespace ZtFramework::VariableInt
