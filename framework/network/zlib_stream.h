#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ZtFramework {

// Compresses into one zlib stream at the default level.
std::string Deflate(std::string_view bytes);

// Answers nothing for a broken stream or one that holds `limit` bytes or more. Bytes after the stream are ignored.
// `expectedSize` only sizes the first buffer, since it comes from the peer.
std::optional<std::string> Inflate(std::string_view stream, std::size_t expectedSize, std::size_t limit);

}  // namespace ZtFramework
