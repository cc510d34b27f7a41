#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ZtFramework {

// The variable-length sub-header of one frame.
struct TcpPack {
  enum MessageType : std::int32_t { MSG_GREETING, MSG_REQUEST, MSG_RESPONSE, MSG_ACKNOWLEDGE, MSG_NOTIFY };

  // Only AES is ever produced or deciphered.
  enum CipherFlag : std::int32_t {
    ENCRYPT_ENCODE = 1,
    ENCRYPT_DECODE = 2,
    ENCRYPT_AES = 256,
    ENCRYPT_DES = 512,
    ENCRYPT_RSA = 1024,
    ENCRYPT_XXTEA = 2048,
  };

  bool Compress = false;
  bool Encrypt = false;
  std::uint32_t EncryptOriginaLen = 0;   // After compression, before padding.
  std::uint32_t CompressOriginaLen = 0;  // Before compression.
  CipherFlag EncryptFlag = ENCRYPT_AES;
  bool WaitEcho = false;
  MessageType MsgType = MSG_REQUEST;
  std::uint32_t SessionID = 0;
  std::uint32_t RequestID = 0;

  bool IsAesEnciphered() const { return Encrypt && EncryptFlag == ENCRYPT_AES; }

  void SerializeToBuffer(std::string& out) const;

  // Takes the sub-header off the front of `rest`, which leaves the payload. False when it runs past the end.
  bool ParseFromArray(std::string_view& rest);

  bool operator==(const TcpPack&) const = default;
};

}  // namespace ZtFramework
