/*
 * Builds messages from protobuf text, serialises them and compares the bytes in hex, so that a
 * renumbered or retyped field fails here.
 */
#include <fmt/format.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "game/data/messages.h"
#include "schemas/LevelData.pb.h"
#include "schemas/UserAssetData.pb.h"
#include "schemas/UserCacheData.pb.h"
#include "schemas/VozozIzadAI.pb.h"
#include "schemas/game_busi.pb.h"
#include "schemas/game_sync.pb.h"
#include "schemas/my_log.pb.h"

namespace ZtGame {
namespace {

template <class Message>
std::string HexOf(const std::string& text) {
  Message message;
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
  std::string hex;
  // The bytes must be unsigned, or those from 80 upwards would be formatted as negative numbers.
  for (const unsigned char byte : message.SerializeAsString())
    hex += fmt::format("{}{:02X}", hex.empty() ? "" : " ", byte);
  return hex;
}

// Saved files and the servers depend on these bytes.
TEST(Schemas, KeepTheirFieldNumbersAndWireTypes) {
  // 0A is field 1 with a length, here 9 bytes. Varints put the low seven bits first: E9 07 is 105
  // + 7 * 128 = 1001.
  EXPECT_EQ(HexOf<PUserAsset>("assets { id: 1001 quantity: 250 quantitySum: 250 }"),
            "0A 09 08 E9 07 10 FA 01 20 FA 01");
  // The list is packed: 52 opens field 10, 03 is its byte length, then come 05 and AC 02, which is
  // 300.
  EXPECT_EQ(HexOf<PLevelData>("levelId: 7 playingStatus: PLAYING_FINISHED playTimes: 2 fillIconList: [5, 300]"),
            "08 07 10 02 18 02 52 03 05 AC 02");
  EXPECT_EQ(HexOf<PCollecImage>("FinishedFragments: [1, 2, 3]"), "0A 03 01 02 03");
  EXPECT_EQ(HexOf<PUserCache>("interstitial_ad_cache {} rewardAdCache {} getStarBoxCount: 1"), "3A 00 62 00 E0 01 01");
  EXPECT_EQ(HexOf<PCardCollection>("lastShowChestId: 2"), "38 02");
  EXPECT_EQ(HexOf<PTilePart>("total_tiles: 9 difficulty: 1"), "18 09 2D 00 00 80 3F");
  EXPECT_EQ(HexOf<SeedAndAICachedForClient>("LevelSeed { level: 21 fillCount: 8 }"), "0A 04 08 15 48 08");
  // A negative int32 is sign-extended to 64 bits and so takes ten bytes.
  EXPECT_EQ(HexOf<PLoginReq>("currentLevel: -1"), "38 FF FF FF FF FF FF FF FF FF 01");
  EXPECT_EQ(HexOf<GameLogonRegisterReq>("maingame_id: 1 ifa: 'a'"), "E8 03 01 9A 05 01 61");
  EXPECT_EQ(HexOf<my::log::UploadActionLogReq>("userid: 1 log_info { log_number: 5 }"), "08 01 1A 02 30 05");
}

}  // namespace
}  // namespace ZtGame
