/*
 * Writes and reads the sub-header as a run of variable-length numbers: flags, the optional
 * lengths, session, request. The flags come first because they tell the reader which lengths
 * follow. Both directions must therefore keep the same order and the same conditions.
 */
#include "framework/network/tcp_pack.h"

#include "framework/network/variable_int.h"

namespace ZtFramework {
namespace {

constexpr std::uint32_t MSG_COMPRESS_MASK = 1;
constexpr std::uint32_t MSG_CRYPT_MASK = 2;
constexpr std::uint32_t MSG_WAIT_ECHO_MASK = 4;
constexpr std::uint32_t MSG_TYPE_REQUEST_MASK = 8;
constexpr std::uint32_t MSG_TYPE_RESPONSE_MASK = 16;
constexpr std::uint32_t MSG_TYPE_AES_MASK = 32;
constexpr std::uint32_t MSG_TYPE_XXTEA_MASK = 64;
constexpr std::uint32_t MSG_TYPE_NOTIFY_MASK = 128;

void Write(std::string& out, std::uint32_t value) {
  std::array<char, VariableInt::kMaxBytes> bytes;
  out.append(bytes.data(), VariableInt::EncodeVarint32(bytes, value));
}

bool Read(std::string_view& rest, std::uint32_t& value) {
  const std::size_t count = VariableInt::GetVarint32Ptr(rest, value);
  rest.remove_prefix(count);
  return count > 0;
}

// The cipher bit is set even when Encrypt is false, since EncryptFlag defaults to AES: a
// compressed, unencrypted request gives 1 + 8 + 32 = 41, and with encryption 43. Greeting and
// acknowledge have no bit of their own.
std::uint32_t FlagsOf(const TcpPack& pack) {
  std::uint32_t flags = 0;
  if (pack.Compress) flags |= MSG_COMPRESS_MASK;
  if (pack.Encrypt) flags |= MSG_CRYPT_MASK;
  if (pack.WaitEcho) flags |= MSG_WAIT_ECHO_MASK;
  if (pack.MsgType == TcpPack::MSG_REQUEST) flags |= MSG_TYPE_REQUEST_MASK;
  if (pack.MsgType == TcpPack::MSG_RESPONSE) flags |= MSG_TYPE_RESPONSE_MASK;
  if (pack.MsgType == TcpPack::MSG_NOTIFY) flags |= MSG_TYPE_NOTIFY_MASK;
  if (pack.EncryptFlag == TcpPack::ENCRYPT_AES) flags |= MSG_TYPE_AES_MASK;
  if (pack.EncryptFlag == TcpPack::ENCRYPT_XXTEA) flags |= MSG_TYPE_XXTEA_MASK;
  return flags;
}

// Request wins over response, and response over notify. With none of the three bits set the answer
// is a request, so a greeting or an acknowledge does not survive the round trip.
TcpPack::MessageType TypeOf(std::uint32_t flags) {
  if (flags & MSG_TYPE_REQUEST_MASK) return TcpPack::MSG_REQUEST;
  if (flags & MSG_TYPE_RESPONSE_MASK) return TcpPack::MSG_RESPONSE;
  return flags & MSG_TYPE_NOTIFY_MASK ? TcpPack::MSG_NOTIFY : TcpPack::MSG_REQUEST;
}

// XXTEA needs its bit alone; both bits or neither mean AES.
TcpPack::CipherFlag CipherOf(std::uint32_t flags) {
  const bool onlyXxtea = (flags & (MSG_TYPE_AES_MASK | MSG_TYPE_XXTEA_MASK)) == MSG_TYPE_XXTEA_MASK;
  return onlyXxtea ? TcpPack::ENCRYPT_XXTEA : TcpPack::ENCRYPT_AES;
}

}  // namespace

void TcpPack::SerializeToBuffer(std::string& out) const {
  Write(out, FlagsOf(*this));
  if (IsAesEnciphered()) Write(out, EncryptOriginaLen);
  if (Compress) Write(out, CompressOriginaLen);
  Write(out, SessionID);
  Write(out, RequestID);
}

// On failure the fields read so far stay changed and `rest` stays shortened, so neither should be
// used. A length that the flags leave out keeps its earlier value, which is 0 in a new pack.
bool TcpPack::ParseFromArray(std::string_view& rest) {
  std::uint32_t flags = 0;
  if (!Read(rest, flags)) return false;
  Compress = flags & MSG_COMPRESS_MASK;
  Encrypt = flags & MSG_CRYPT_MASK;
  WaitEcho = flags & MSG_WAIT_ECHO_MASK;
  MsgType = TypeOf(flags);
  EncryptFlag = CipherOf(flags);
  if (IsAesEnciphered() && !Read(rest, EncryptOriginaLen)) return false;
  if (Compress && !Read(rest, CompressOriginaLen)) return false;
  return Read(rest, SessionID) && Read(rest, RequestID);
}

}  // namespace ZtFramework
