#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/network/frame_cipher.h"
#include "framework/network/tcp_pack.h"

namespace ZtFramework {

// Turns payloads into frames and a stream of frames back into payloads. A frame is
//   version (2 bytes) | whole length (4) | CRC-32 with these bytes zero (4) | TcpPack | payload
// with the fixed fields big-endian and the payload compressed first, then enciphered.
// One thread may encode while another decodes.
class TcpCodec {
 public:
  static constexpr std::uint16_t PROTO_VERSION_3 = 3;
  static constexpr std::size_t MSG_HEAD_SIZE_V2 = 6;
  // Frames and inflated payloads must be shorter than this.
  static constexpr std::size_t MSG_SIZE_EXCEPTION = std::size_t{1} << 25;
  // Payloads of this size or more are compressed, even when that makes them longer.
  static constexpr std::size_t MCCODEC_COMPRESS_START = 24;
  static constexpr int kBadFrame = -1;

  explicit TcpCodec(const TransportKey& key) : cipher_(key) {}

  std::string Encode(std::uint32_t requestId, std::string_view payload, TcpPack::MessageType msgType,
                     std::uint32_t sessionId, bool waitEcho, bool encrypt);

  // Raises `OnMessageDecoded` for each frame that `bytes` complete, and keeps the rest for the next call.
  // Returns 0, or `kBadFrame`, after which the stream cannot be continued.
  int Decode(std::string_view bytes);

  // The bytes held of a frame that is not yet whole.
  std::size_t RemainingBytes() const { return buffer_.size(); }

  // Writes the bytes to the debug log in decimal.
  static void DumpBytes(std::string_view bytes);
  static constexpr std::uint16_t ReverseBytes(std::uint16_t value) { return __builtin_bswap16(value); }
  static constexpr std::uint32_t ReverseBytes(std::uint32_t value) { return __builtin_bswap32(value); }

  std::function<void(std::string payload, std::uint32_t requestId)> OnMessageDecoded;

 private:
  bool DecodeWholeFrames(std::string_view& stream);
  bool DecodeFrame(std::string_view frame);
  std::optional<std::string> ReadPayload(const TcpPack& pack, std::string_view body);

  FrameCipher cipher_;
  std::string buffer_;
};

}  // namespace ZtFramework
