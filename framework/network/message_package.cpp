/*
 * Builds and reads frames made of a plain 14-byte outer header and an enciphered body. The body
 * holds a 16-byte inner header and the payload, compressed together when the payload is long. The
 * outer header stays readable because its length and flags tell `UnPackMessage` how to undo the
 * body.
 */
#include "framework/network/message_package.h"

#include "framework/network/tcp_codec.h"
#include "framework/network/zlib_stream.h"

namespace ZtFramework {
namespace {

constexpr std::size_t kOuterHeaderSize = 14;
constexpr std::size_t kInnerLengthOffset = 6;
constexpr std::size_t kFlagsOffset = 10;
constexpr std::size_t kInnerHeaderSize = 16;
constexpr std::size_t kRequestIdOffset = 4;
constexpr std::size_t kSessionIdOffset = 8;
constexpr std::size_t kLongestUncompressed = 32;
constexpr std::uint32_t kEnciphered = 1;
constexpr std::uint32_t kCompressed = 2;

// Goes from the highest byte down, so 01 02 00 00 gives 513. The caller must make sure that four
// bytes follow `offset`.
std::uint32_t ReadUInt32(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = sizeof value; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

}  // namespace

std::string MessagePackage::PackMessage(std::uint32_t msgType, std::uint32_t requestId, std::uint32_t sessionId,
                                        std::uint32_t echo, std::string_view payload) {
  std::string inner =
      UInt32ToBytes(msgType) + UInt32ToBytes(requestId) + UInt32ToBytes(sessionId) + UInt32ToBytes(echo);
  inner += payload;
  // Only the payload's size decides, but the length sent is that of the uncompressed inner part:
  // 33 payload bytes give a length of 49 and flags of 3.
  const bool compress = payload.size() > kLongestUncompressed;
  std::string frame = UInt16ToBytes(TcpCodec::PROTO_VERSION_3) + UInt32ToBytes(0) + UInt32ToBytes(inner.size()) +
                      UInt32ToBytes(compress ? kEnciphered | kCompressed : kEnciphered);
  cipher_.Encipher(compress ? Deflate(inner) : inner, frame);
  return frame;
}

std::optional<MessagePackage::Message> MessagePackage::UnPackMessage(std::string_view frame) {
  if (frame.size() < kOuterHeaderSize) return std::nullopt;
  const std::size_t length = ReadUInt32(frame, kInnerLengthOffset);
  const std::uint32_t flags = ReadUInt32(frame, kFlagsOffset);
  const std::string_view body = frame.substr(kOuterHeaderSize);

  std::optional<std::string> inner = flags & kEnciphered ? cipher_.Decipher(body) : std::string(body);
  if (inner && flags & kCompressed) inner = Inflate(*inner, length, TcpCodec::MSG_SIZE_EXCEPTION);
  // The lower bound keeps the header reads in range and the subtraction below from wrapping. Bytes
  // beyond `length` are ignored.
  if (!inner || length < kInnerHeaderSize || length > inner->size()) return std::nullopt;
  return Message{.requestId = ReadUInt32(*inner, kRequestIdOffset),
                 .sessionId = ReadUInt32(*inner, kSessionIdOffset),
                 .payload = inner->substr(kInnerHeaderSize, length - kInnerHeaderSize)};
}

// The narrowing to 16 bits drops the upper half, which the second call supplies.
std::string MessagePackage::UInt32ToBytes(std::uint32_t value) {
  return UInt16ToBytes(value) + UInt16ToBytes(value >> 16);
}

std::string MessagePackage::UInt16ToBytes(std::uint16_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

}  // namespace ZtFramework
