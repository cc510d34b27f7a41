/*
 * Entry point for libFuzzer: feeds arbitrary bytes to the decoder, then encodes the same bytes and
 * aborts unless they come back unchanged.
 */
#include <cstdlib>

#include "framework/network/tcp_codec.h"
#include "tests/support/raw_frame.h"

using ZtFramework::TcpCodec;
using ZtFramework::TcpPack;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const ZtFramework::TransportKey key{};

  // The result is ignored, as refusing is fine; what counts is that decoding does not crash.
  TcpCodec(key).Decode(input);
  // Random bytes almost never carry a right checksum, so they are also offered behind a sound header.
  TcpCodec(key).Decode(ZtFramework::RawFrame(input));

  TcpCodec codec(key);
  std::optional<std::string> decoded;
  codec.OnMessageDecoded = [&](std::string payload, std::uint32_t) { decoded = std::move(payload); };
  // Even sizes are encrypted and odd ones are not, so the fuzzer reaches both ways.
  const std::string frame = codec.Encode(1, input, TcpPack::MSG_REQUEST, 1, true, size % 2 == 0);
  // The first input byte picks the split, which always lies inside the frame. Empty input has no
  // such byte to read.
  const std::size_t split = size == 0 ? 0 : data[0] % frame.size();
  // An optional left empty also differs from the input, so a frame that is accepted but never
  // delivered aborts too.
  if (codec.Decode(frame.substr(0, split)) != 0 || codec.Decode(frame.substr(split)) != 0 || decoded != input)
    std::abort();
  return 0;
}
