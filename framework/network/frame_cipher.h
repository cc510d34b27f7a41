#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

namespace ZtFramework {

using TransportKey = std::array<unsigned char, 16>;

// Folds key material of any length into one key by XORing its 16-byte blocks together.
TransportKey GenerateKey(std::string_view material);

// Reads a key written as exactly 32 hexadecimal digits.
std::optional<TransportKey> ParseTransportKey(std::string_view hex);

// AES-128 in ECB mode with the zero padding that the servers expect.
// One thread may encipher while another deciphers.
class FrameCipher {
 public:
  static constexpr std::size_t kBlockSize = 16;

  explicit FrameCipher(const TransportKey& key);

  // Appends the enciphered bytes to `out`. At least one zero is added, so a whole number of blocks gains a block.
  void Encipher(std::string_view plain, std::string& out);

  // Keeps the zero tail. Answers nothing unless given a whole number of blocks.
  std::optional<std::string> Decipher(std::string_view enciphered);

 private:
  using Context = std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)>;

  static Context MakeContext(const TransportKey& key, bool encipher);

  Context encipher_;
  Context decipher_;
};

}  // namespace ZtFramework
