// The codec against the bare zlib, AES and CRC calls that it has to make. It should stay within 1.3 times of them.
#include "framework/network/tcp_codec.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace ZtFramework {
namespace {

// Shared by the codec and the bare calls, so both sides of the comparison do the same cipher work.
constexpr TransportKey kKey = {1, 2, 3};

// About as compressible as an action log.
std::string Payload(std::size_t size) {
  // A constant seed makes the payload the same in each run, and so its compressed size too.
  std::minstd_rand random(1);
  std::string payload;
  while (payload.size() < size) payload += "20002," + std::to_string(random() % 100000) + ",0,1,100;";
  // The loop stops after a whole record and may overshoot, so the text is cut to the exact size.
  return payload.substr(0, size);
}

// The library calls of one frame, on buffers that already exist.
class BareCalls {
 public:
  // Room for the worst result of zlib plus one AES block, because Encode rounds the length up. The
  // plain buffer copies the frame buffer, which therefore has to be declared before it.
  explicit BareCalls(std::size_t size) : payload_(Payload(size)), frame_(compressBound(size) + 16), plain_(frame_) {
    EVP_EncryptInit_ex(encipher_.get(), EVP_aes_128_ecb(), nullptr, kKey.data(), nullptr);
    EVP_DecryptInit_ex(decipher_.get(), EVP_aes_128_ecb(), nullptr, kKey.data(), nullptr);
    // Encode never finishes the cipher, so its output carries no padding block. With padding on,
    // the decipher would hold back the last block.
    EVP_CIPHER_CTX_set_padding(decipher_.get(), 0);
  }

  uLong Encode() {
    // Goes in as the room in the buffer and comes out as the compressed length.
    uLongf length = frame_.size();
    compress(frame_.data(), &length, reinterpret_cast<const Bytef*>(payload_.data()), payload_.size());
    // Enciphers in place, in whole blocks, and adds at least one byte as padding would: 100
    // becomes 112, and 96 becomes 112 too.
    EVP_EncryptUpdate(encipher_.get(), frame_.data(), &length_, frame_.data(),
                      static_cast<int>((length + 16) / 16 * 16));
    return crc32(0, frame_.data(), length_);
  }

  uLong Decode() {
    // Works on the frame and length that Encode left, so Encode has to run first. The frame is
    // only read and the length stays the same, so Decode can be repeated.
    EVP_DecryptUpdate(decipher_.get(), plain_.data(), &length_, frame_.data(), length_);
    uLongf length = payload_.size();
    // The block padding follows the compressed stream; zlib stops at the end of the stream and
    // ignores it.
    uncompress(reinterpret_cast<Bytef*>(payload_.data()), &length, plain_.data(), length_);
    return crc32(0, frame_.data(), length_);
  }

 private:
  using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

  Context encipher_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
  Context decipher_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
  std::string payload_;
  std::vector<Bytef> frame_;
  std::vector<Bytef> plain_;
  int length_ = 0;
};

void FrameEncode(benchmark::State& state) {
  TcpCodec codec(kKey);
  const std::string payload = Payload(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(codec.Encode(1, payload, TcpPack::MSG_REQUEST, 1, true, true));
}

void FrameEncodeBare(benchmark::State& state) {
  BareCalls calls(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(calls.Encode());
}

void FrameDecode(benchmark::State& state) {
  TcpCodec codec(kKey);
  // Encoded once outside the loop, so only decoding is timed.
  const std::string frame = codec.Encode(1, Payload(state.range(0)), TcpPack::MSG_REQUEST, 1, true, true);
  for (auto _ : state) benchmark::DoNotOptimize(codec.Decode(frame));
}

void FrameDecodeBare(benchmark::State& state) {
  BareCalls calls(state.range(0));
  // Fills the frame and its length for Decode.
  calls.Encode();
  for (auto _ : state) benchmark::DoNotOptimize(calls.Decode());
}

// A goods push, a login and a full action log.
void PayloadSizes(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(200)->Arg(2000)->Arg(51200); }

// All four run over the same sizes, so each codec figure has a bare one to be divided by.
BENCHMARK(FrameEncode)->Apply(PayloadSizes);
BENCHMARK(FrameEncodeBare)->Apply(PayloadSizes);
BENCHMARK(FrameDecode)->Apply(PayloadSizes);
BENCHMARK(FrameDecodeBare)->Apply(PayloadSizes);

}  // namespace
}  // namespace ZtFramework
