/*
 * Enciphers and deciphers byte strings with OpenSSL. Both directions run through Transform, which
 * picks the cipher by key length and reports failure by throwing. The Base64 pair wraps the byte
 * pair, encoding after enciphering and decoding before deciphering.
 */
#include "framework/storage/security_helper.h"

#include <openssl/evp.h>

#include <memory>

#include "framework/util/string_extention.h"

namespace ZtFramework::SecurityHelper {
namespace {

// The values are the ones that EVP_CipherInit_ex expects for its direction argument, so they must
// not be renumbered.
enum Direction { kDecipher = 0, kEncipher = 1 };
constexpr size_t kBlockSize = 16;

const EVP_CIPHER* CipherFor(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: throw CryptographicError("an AES key must be 16, 24 or 32 bytes long");
  }
}

std::string Transform(std::string_view input, std::string_view key, Direction direction) {
  const auto bytesOf = [](std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); };
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes when enciphering, so one spare block is enough: 5 bytes become 16,
  // 16 become 32, and an empty input becomes 16.
  std::string output(input.size() + kBlockSize, '\0');
  auto* target = reinterpret_cast<unsigned char*>(output.data());
  int body = 0;
  int tail = 0;
  // ECB takes no initialization vector, hence the second null. When deciphering, the final step
  // checks the padding, which is where a wrong key usually shows.
  if (!EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, bytesOf(key), nullptr, direction) ||
      !EVP_CipherUpdate(context.get(), target, &body, bytesOf(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), target + body, &tail)) {
    throw CryptographicError("the data is damaged or was enciphered with another key");
  }
  // Cuts the buffer to what was written. Deciphering 32 bytes that held 16 gives a body and tail
  // that sum to 16.
  output.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
  return output;
}

}  // namespace

std::string ToAESEncryptBytes(std::string_view bytes, std::string_view key) { return Transform(bytes, key, kEncipher); }
std::string ToAESDecryptBytes(std::string_view cipher, std::string_view key) {
  return Transform(cipher, key, kDecipher);
}

std::string ToAESEncrypt(std::string_view text, std::string_view key) {
  return StringExtention::EncodeBase64(ToAESEncryptBytes(text, key));
}

std::string ToAESDecrypt(std::string_view base64, std::string_view key) {
  return ToAESDecryptBytes(StringExtention::DecodeBase64(base64), key);
}

}  // namespace ZtFramework::SecurityHelper
