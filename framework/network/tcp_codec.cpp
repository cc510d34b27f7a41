/*
 * Encode builds a frame in one string: it reserves the fixed header, appends the sub-header and
 * the body, then goes back to fill in version, length and checksum. Decode appends incoming bytes
 * to buffer_, and DecodeWholeFrames cuts whole frames off the front of a view into it. DecodeFrame
 * checks each one and hands its payload to the callback, after ReadPayload has undone the cipher
 * and then the compression. Encode never touches buffer_, so the two directions share only
 * cipher_.
 */
#include "framework/network/tcp_codec.h"

#include <bit>
#include <cstring>

#include "engine/core/log.h"
#include "framework/network/crc32.h"
#include "framework/network/variable_int.h"
#include "framework/network/zlib_stream.h"

namespace ZtFramework {
namespace {

constexpr std::size_t kLengthOffset = 2;
constexpr std::size_t kChecksumOffset = TcpCodec::MSG_HEAD_SIZE_V2;
constexpr std::size_t kHeaderSize = 10;
// Five numbers at most follow the fixed header: flags, two lengths, session and request. The last
// term leaves room for cipher padding.
constexpr std::size_t kMostOverhead = kHeaderSize + 5 * VariableInt::kMaxBytes + FrameCipher::kBlockSize;
// The explicit length is needed because a plain literal would end at its first null byte.
constexpr std::string_view kBlankChecksum{"\0\0\0\0", 4};

template <class T>
T SwapToBigEndian(T value) {
  return std::endian::native == std::endian::big ? value : TcpCodec::ReverseBytes(value);
}

template <class T>
T ReadField(std::string_view frame, std::size_t offset) {
  // Copied rather than cast, because the offsets 2 and 6 are not aligned for a four-byte number.
  T value;
  std::memcpy(&value, frame.data() + offset, sizeof value);
  return SwapToBigEndian(value);
}

template <class T>
void WriteField(std::string& frame, std::size_t offset, T value) {
  value = SwapToBigEndian(value);
  std::memcpy(frame.data() + offset, &value, sizeof value);
}

// Continues one CRC over three pieces: bytes 0 to 5, four zeros in place of the stored checksum,
// and everything from byte 10. The frame must hold at least kHeaderSize bytes.
bool HasRightChecksum(std::string_view frame) {
  std::uint32_t checksum = CRC32::GetCrc32(frame.substr(0, kChecksumOffset));
  checksum = CRC32::GetCrc32(kBlankChecksum, checksum);
  return CRC32::GetCrc32(frame.substr(kHeaderSize), checksum) == ReadField<std::uint32_t>(frame, kChecksumOffset);
}

}  // namespace

std::string TcpCodec::Encode(std::uint32_t requestId, std::string_view payload, TcpPack::MessageType msgType,
                             std::uint32_t sessionId, bool waitEcho, bool encrypt) {
  TcpPack pack{.Compress = payload.size() >= MCCODEC_COMPRESS_START,
               .Encrypt = encrypt,
               .CompressOriginaLen = static_cast<std::uint32_t>(payload.size()),
               .WaitEcho = waitEcho,
               .MsgType = msgType,
               .SessionID = sessionId,
               .RequestID = requestId};
  const std::string compressed = pack.Compress ? Deflate(payload) : std::string();
  const std::string_view body = pack.Compress ? compressed : payload;
  pack.EncryptOriginaLen = static_cast<std::uint32_t>(body.size());

  std::string frame;
  frame.reserve(kMostOverhead + body.size());
  frame.resize(kHeaderSize);
  pack.SerializeToBuffer(frame);
  if (encrypt) {
    cipher_.Encipher(body, frame);
  } else {
    frame.append(body);
  }
  WriteField(frame, 0, PROTO_VERSION_3);
  WriteField(frame, kLengthOffset, static_cast<std::uint32_t>(frame.size()));
  // Must come last: the checksum covers the final version and length, and is computed while its
  // own four bytes are still zero from the resize.
  WriteField(frame, kChecksumOffset, CRC32::GetCrc32(frame));
  return frame;
}

int TcpCodec::Decode(std::string_view bytes) {
  std::string_view stream = buffer_.append(bytes);
  if (!DecodeWholeFrames(stream)) return kBadFrame;
  // Drops just the bytes consumed: with 50 held and one frame of 30 decoded, the view has 20 left
  // and 30 are erased. The view points into buffer_, so buffer_ must stay unchanged until the loop
  // has ended.
  buffer_.erase(0, buffer_.size() - stream.size());
  return 0;
}

bool TcpCodec::DecodeWholeFrames(std::string_view& stream) {
  while (stream.size() >= MSG_HEAD_SIZE_V2) {
    const std::size_t length = ReadField<std::uint32_t>(stream, kLengthOffset);
    if (ReadField<std::uint16_t>(stream, 0) != PROTO_VERSION_3) return false;
    // Checked before waiting for the whole frame, so that a bad length fails at once instead of
    // letting the buffer grow. The lower bound also guarantees that the loop advances and that the
    // fixed header can be read.
    if (length < kHeaderSize || length >= MSG_SIZE_EXCEPTION) return false;
    if (stream.size() < length) break;
    if (!DecodeFrame(stream.substr(0, length))) return false;
    stream.remove_prefix(length);
  }
  return true;
}

bool TcpCodec::DecodeFrame(std::string_view frame) {
  TcpPack pack;
  std::string_view body = frame.substr(kHeaderSize);
  if (!HasRightChecksum(frame) || !pack.ParseFromArray(body)) return false;
  std::optional<std::string> payload = ReadPayload(pack, body);
  if (!payload) return false;
  if (OnMessageDecoded) OnMessageDecoded(std::move(*payload), pack.RequestID);
  return true;
}

std::optional<std::string> TcpCodec::ReadPayload(const TcpPack& pack, std::string_view body) {
  // There is no XXTEA cipher here, and what stays enciphered cannot be inflated either.
  if (pack.Encrypt && !pack.IsAesEnciphered()) return std::string(body);

  std::optional<std::string> payload = pack.Encrypt ? cipher_.Decipher(body) : std::string(body);
  // Without encryption the sub-header carries no such length, so it is still 0 and this test
  // passes.
  if (!payload || pack.EncryptOriginaLen > payload->size()) return std::nullopt;
  // Cuts off whatever the deciphered text holds beyond the real length, such as padding.
  if (pack.Encrypt) payload->resize(pack.EncryptOriginaLen);
  if (pack.Compress) return Inflate(*payload, pack.CompressOriginaLen, MSG_SIZE_EXCEPTION);
  return payload;
}

void TcpCodec::DumpBytes(std::string_view bytes) {
  std::string numbers;
  for (const unsigned char byte : bytes) numbers += std::to_string(byte) + ',';
  engine::Log::Debug("DumpBytes:{}", numbers);
}

}  // namespace ZtFramework
