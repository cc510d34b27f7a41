/*
 * Enciphers and deciphers whole 16-byte blocks with OpenSSL. Each direction has its own context,
 * keyed once in the constructor and reused for every call, so the two directions share no changing
 * state.
 */
#include "framework/network/frame_cipher.h"

#include <openssl/evp.h>

#include <charconv>
#include <span>
#include <stdexcept>

namespace ZtFramework {
namespace {

void TransformInPlace(EVP_CIPHER_CTX* context, std::span<char> blocks) {
  auto* bytes = reinterpret_cast<unsigned char*>(blocks.data());
  int written = 0;
  // Input and output are the same buffer. With padding off and whole blocks given, the update call
  // writes everything and no final call is needed.
  if (EVP_CipherUpdate(context, bytes, &written, bytes, static_cast<int>(blocks.size())) != 1) {
    throw std::runtime_error("The frame cipher failed");
  }
}

}  // namespace

TransportKey GenerateKey(std::string_view material) {
  TransportKey key{};
  // Byte 16 of the material lands on key byte 0 again, byte 17 on key byte 1.
  for (std::size_t i = 0; i < material.size(); ++i) key[i % key.size()] ^= static_cast<unsigned char>(material[i]);
  return key;
}

std::optional<TransportKey> ParseTransportKey(std::string_view hex) {
  TransportKey key{};
  if (hex.size() != 2 * key.size()) return std::nullopt;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char* digits = hex.data() + 2 * i;
    // Both digits must be consumed: "4g" stops after the 4 and is refused.
    if (std::from_chars(digits, digits + 2, key[i], 16).ptr != digits + 2) return std::nullopt;
  }
  return key;
}

FrameCipher::FrameCipher(const TransportKey& key)
    : encipher_(MakeContext(key, true)), decipher_(MakeContext(key, false)) {}

FrameCipher::Context FrameCipher::MakeContext(const TransportKey& key, bool encipher) {
  Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encipher) != 1) {
    throw std::runtime_error("AES-128 is not available");
  }
  // Encipher fills up the blocks itself. With padding on, OpenSSL would hold back the last block
  // when deciphering.
  EVP_CIPHER_CTX_set_padding(context.get(), 0);
  return context;
}

void FrameCipher::Encipher(std::string_view plain, std::string& out) {
  const std::size_t start = out.size();
  // 5 bytes gain 11 zeros, and 16 bytes gain 16.
  out.append(plain).append(kBlockSize - plain.size() % kBlockSize, '\0');
  // Starts at the old end, so bytes already in `out` stay unchanged.
  TransformInPlace(encipher_.get(), std::span(out).subspan(start));
}

std::optional<std::string> FrameCipher::Decipher(std::string_view enciphered) {
  if (enciphered.size() % kBlockSize != 0) return std::nullopt;
  std::string plain(enciphered);
  TransformInPlace(decipher_.get(), plain);
  return plain;
}

}  // namespace ZtFramework
