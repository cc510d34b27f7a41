#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/network/frame_cipher.h"

namespace ZtFramework {

// The older, little-endian message format, which has a key of its own. The links speak `TcpCodec`.
class MessagePackage {
 public:
  struct Message {
    std::uint32_t requestId = 0;
    std::uint32_t sessionId = 0;
    std::string payload;
  };

  explicit MessagePackage(std::string_view keyMaterial) : cipher_(GenerateKey(keyMaterial)) {}

  // Always enciphers, and compresses by size alone.
  std::string PackMessage(std::uint32_t msgType, std::uint32_t requestId, std::uint32_t sessionId, std::uint32_t echo,
                          std::string_view payload);

  // Answers nothing for a frame that is damaged or shorter than it claims.
  std::optional<Message> UnPackMessage(std::string_view frame);

  static std::string UInt32ToBytes(std::uint32_t value);
  static std::string UInt16ToBytes(std::uint16_t value);

 private:
  FrameCipher cipher_;
};

}  // namespace ZtFramework
