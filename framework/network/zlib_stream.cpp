/*
 * Wraps zlib for whole strings held in memory. Deflate sizes its output once for the worst case,
 * while Inflate starts from an estimate and doubles the buffer until the stream ends or the limit
 * is reached.
 */
#include "framework/network/zlib_stream.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>

namespace ZtFramework {
namespace {

// No deflate stream expands further than this.
constexpr std::size_t kBestRatio = 1032;

}  // namespace

std::string Deflate(std::string_view bytes) {
  uLongf size = compressBound(bytes.size());
  std::string stream(size, '\0');
  const int status = compress(reinterpret_cast<Bytef*>(stream.data()), &size,
                              reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  if (status != Z_OK) throw std::bad_alloc();
  stream.resize(size);
  return stream;
}

std::optional<std::string> Inflate(std::string_view stream, std::size_t expectedSize, std::size_t limit) {
  z_stream state{.next_in = reinterpret_cast<const Bytef*>(stream.data()),
                 .avail_in = static_cast<uInt>(stream.size())};
  if (inflateInit(&state) != Z_OK) return std::nullopt;
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&state, inflateEnd);

  // The smallest bound wins: 40 bytes claiming to hold 100 get min(101, 41281, limit) = 101 bytes.
  // A huge claim thus cannot reserve more than the stream could yield.
  std::string bytes(std::min({expectedSize + 1, stream.size() * kBestRatio + 1, limit}), '\0');
  while (true) {
    // Set anew each round, because the resize below may move the buffer.
    state.next_out = reinterpret_cast<Bytef*>(bytes.data()) + state.total_out;
    state.avail_out = static_cast<uInt>(bytes.size() - state.total_out);
    const int status = inflate(&state, Z_FINISH);
    // Also ends the growth: a full buffer of `limit` bytes returns here before it could be resized
    // again.
    if (state.total_out >= limit) return std::nullopt;
    if (status == Z_STREAM_END) break;
    // Z_BUF_ERROR is returned for a full output as well as for input that ends early; only the
    // first is worth another round.
    const bool needsRoom = status == Z_BUF_ERROR && state.avail_out == 0;
    if (!needsRoom) return std::nullopt;
    bytes.resize(std::min(bytes.size() * 2, limit));
  }
  bytes.resize(state.total_out);
  return bytes;
}

}  // namespace ZtFramework
