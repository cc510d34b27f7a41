/*
 * Pins the wire format of the codec and of the older-style message package, and checks how damaged
 * input is refused. Request builds frames with the test key, and Decoder collects what the
 * callback delivers as pairs of number and payload. RawFrame puts a sound header before
 * hand-written bytes, so a test gets past the checksum to the fault it is about. Decode returns 0
 * when nothing is wrong, even if a frame is still incomplete.
 */
#include "framework/network/tcp_codec.h"

#include <gmock/gmock.h>

#include "framework/network/message_package.h"
#include "framework/network/zlib_stream.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/raw_frame.h"

namespace ZtFramework {
namespace {

using Decoded = std::vector<std::pair<std::uint32_t, std::string>>;

// Reads two digits per byte, so the text needs an even number of them.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return bytes;
}

std::string Request(std::uint32_t number, std::string_view payload, std::uint32_t session = 1, bool encrypt = true) {
  return TcpCodec(kTestTransportKey).Encode(number, payload, TcpPack::MSG_REQUEST, session, true, encrypt);
}

// The callback captures this, so a Decoder must stay where it was built.
struct Decoder : TcpCodec {
  Decoder() : TcpCodec(kTestTransportKey) {
    OnMessageDecoded = [this](std::string payload, std::uint32_t number) {
      decoded.emplace_back(number, std::move(payload));
    };
  }

  Decoded decoded;
};

// The expected bytes were made with other tools: the openssl command and Python's zlib.
TEST(TcpCodec, FramesMatchByteForByte) {
  // The frame is 33 bytes long, and its length field holds 0x21 = 33: the header is counted in.
  EXPECT_EQ(Request(10010200, MessagePackage::UInt32ToBytes(1)),
            FromHex("00030000002140ba269c2e0401d8fce204e37cd363dd7c87a09aff0e3e60e09c82"));
  EXPECT_EQ(Request(7, std::string(24, 'a'), 2),
            FromHex("00030000001f46d43cda2f0b180207f8126e0ac67b58bd96668862ca3dd7de"));
  // One byte less than above and the payload is not compressed: after the ten-byte header, the
  // second byte is 0x17 = 23, the plain size.
  EXPECT_EQ(Request(7, std::string(23, 'a')).substr(10, 2), FromHex("2e17"));
  // A payload that fills its block exactly still gets a whole block of padding, so 16 bytes become
  // 32.
  EXPECT_EQ(Request(7, std::string(16, 'a')).size(), 10 + 4 + 32);
  EXPECT_EQ(TcpCodec(kTestTransportKey).Encode(7, "", TcpPack::MSG_NOTIFY, 1, false, false),
            RawFrame(FromHex("a0010107")));
}

TEST(TcpCodec, DecodesAStreamSplitAtAnyByte) {
  // Covers an empty payload, one that fills a block exactly, one that compresses well and one sent
  // unencrypted, with numbers that take from one to five bytes.
  const Decoded sent = {{1, ""}, {300, std::string(16, 'x')}, {0xffffffff, std::string(5000, 'y')}, {4, "plain"}};
  std::string stream;
  for (const auto& [number, payload] : sent) stream += Request(number, payload, 1, payload != "plain");

  // Both ends are included, so one of the two calls may get nothing.
  for (std::size_t split = 0; split <= stream.size(); ++split) {
    Decoder decoder;
    ASSERT_EQ(decoder.Decode(stream.substr(0, split)), 0);
    ASSERT_EQ(decoder.Decode(stream.substr(split)), 0);
    ASSERT_EQ(decoder.decoded, sent) << "split at " << split;
    ASSERT_EQ(decoder.RemainingBytes(), 0);
  }
}

TEST(TcpCodec, NoFlippedBitGetsThrough) {
  const std::string frame = Request(9, "a payload that is long enough to be compressed");
  for (std::size_t bit = 0; bit < frame.size() * 8; ++bit) {
    std::string damaged = frame;
    // % binds tighter than <<, so this flips bit 0 to 7 of the byte.
    damaged[bit / 8] ^= static_cast<char>(1 << bit % 8);
    Decoder decoder;
    const bool refused = decoder.Decode(damaged) == TcpCodec::kBadFrame;
    const bool inLength = bit / 8 >= 2 && bit / 8 < 6;  // A longer length can only be waited out.
    EXPECT_TRUE(refused || inLength) << "bit " << bit;
    // Holds for length bits as well: waiting is allowed there, delivering is not.
    EXPECT_THAT(decoder.decoded, testing::IsEmpty());
  }
}

TEST(TcpCodec, RefusesBadFramesButKeepsThoseBeforeThem) {
  const std::string block(16, 'b');
  const std::string stream = Deflate(std::string(100, 'z'));
  // The first three entries stop after version and length, so these alone must lead to refusal,
  // without waiting for the rest. Nine is one less than the ten-byte header. A 32-bit number needs
  // at most five bytes of seven bits each, and the enciphered length 0x11 = 17 exceeds the 16
  // bytes that follow.
  const std::pair<const char*, std::string> cases[] = {
      {"version", FromHex("000400000020")},
      {"too long", FromHex("000302000000")},
      {"too short", FromHex("000300000009")},
      {"no sub-header", RawFrame("")},
      {"number runs past the end", RawFrame(FromHex("080180"))},
      {"number of six bytes", RawFrame(FromHex("0801808080808001"))},
      {"enciphered length beyond the payload", RawFrame(FromHex("22110107") + block)},
      {"part of a block", RawFrame(FromHex("22010107") + block + "b")},
      {"not a zlib stream", RawFrame(FromHex("01100107") + block)},
      {"cut zlib stream", RawFrame(FromHex("01640107") + stream.substr(0, stream.size() - 1))},
  };
  for (const auto& [name, bytes] : cases) {
    Decoder decoder;
    // The good frame arrives in the same call, so it has to be delivered before the error is
    // returned.
    EXPECT_EQ(decoder.Decode(Request(1, "good") + bytes), TcpCodec::kBadFrame) << name;
    EXPECT_EQ(decoder.decoded, (Decoded{{1, "good"}})) << name;
  }
}

TEST(TcpCodec, InflatesToLessThanTheLimitWhateverLengthIsClaimed) {
  for (const std::size_t size : {TcpCodec::MSG_SIZE_EXCEPTION - 1, TcpCodec::MSG_SIZE_EXCEPTION}) {
    Decoder decoder;
    // The sub-header claims 5 bytes, yet the real inflated size decides: one below the limit
    // passes, the limit itself is refused. Zeros compress so well that the frame stays small.
    const int result = decoder.Decode(RawFrame(FromHex("01050107") + Deflate(std::string(size, '\0'))));
    EXPECT_EQ(result == 0, size < TcpCodec::MSG_SIZE_EXCEPTION);
    if (result == 0) EXPECT_EQ(decoder.decoded.at(0).second.size(), size);
  }
}

TEST(TcpCodec, TakesAesAsTheDefaultCipherAndLeavesXxteaAlone) {
  // Drops the ten-byte header; RawFrame makes a new one, since changing the first byte would break
  // the old checksum.
  std::string withoutKind = Request(7, "secret").substr(10);
  withoutKind[0] = 2;
  Decoder decoder;
  EXPECT_EQ(decoder.Decode(RawFrame(withoutKind) + RawFrame(FromHex("420108") + "as it came")), 0);
  EXPECT_EQ(decoder.decoded, (Decoded{{7, "secret"}, {8, "as it came"}}));
}

TEST(TransportKey, IsParsedFromHexOrFoldedFromMaterial) {
  EXPECT_EQ(ParseTransportKey(kTestTransportKeyHex), kTestTransportKey);
  EXPECT_EQ(ParseTransportKey("0001"), std::nullopt);
  // The length of 32 is right here, but g is no hex digit.
  EXPECT_EQ(ParseTransportKey(std::string(31, '0') + "g"), std::nullopt);
  // Material beyond 16 bytes is folded back onto the start: the last two bytes of 1 turn the first
  // two from 3 into 2, as 3 ^ 1 = 2.
  EXPECT_EQ(GenerateKey(std::string(16, 3) + std::string(2, 1)), GenerateKey(std::string(2, 2) + std::string(14, 3)));
}

TEST(MessagePackage, UnpacksWhatItPacksAndRefusesCutFrames) {
  MessagePackage packer("sixteen byte key");
  // The sizes lie on either side of a limit, as the change in the header's later bytes shows.
  for (const auto& [size, header] :
       {std::pair{32, "0300000000003000000001000000"}, {33, "0300000000003100000003000000"}}) {
    const std::string payload(size, 'p');
    const std::string frame = packer.PackMessage(1, 77, 5, 1, payload);
    EXPECT_EQ(frame.substr(0, 14), FromHex(header));
    EXPECT_THAT(packer.UnPackMessage(frame), testing::Optional(testing::FieldsAre(77, 5, payload)));
    // The cap always keeps the last 17 bytes off, so a short frame is never offered whole.
    for (std::size_t cut = 0; cut < 14 + 32; ++cut)
      EXPECT_FALSE(packer.UnPackMessage(frame.substr(0, std::min(cut, frame.size() - 17))));
  }
}

}  // namespace
}  // namespace ZtFramework
