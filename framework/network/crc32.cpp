#include "framework/network/crc32.h"

#include <zlib.h>

namespace ZtFramework::CRC32 {

std::uint32_t GetCrc32(std::string_view bytes, std::uint32_t before) {
  if (bytes.empty()) return before;  // zlib takes a null pointer as a request to start over.
  return crc32_z(before, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace ZtFramework::CRC32
