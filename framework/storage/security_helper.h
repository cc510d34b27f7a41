#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ZtFramework {

// A key of the wrong length, or data that the key does not decipher.
struct CryptographicError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// AES in ECB mode with PKCS7 padding, which stored files and the servers rely on. A key has 16, 24 or 32 bytes.
namespace SecurityHelper {

std::string ToAESEncryptBytes(std::string_view bytes, std::string_view key);
std::string ToAESDecryptBytes(std::string_view cipher, std::string_view key);

// The same with the cipher as Base64 text.
std::string ToAESEncrypt(std::string_view text, std::string_view key);
std::string ToAESDecrypt(std::string_view base64, std::string_view key);

}  // namespace SecurityHelper
}  // namespace ZtFramework
