/*
 * Checks the conversion between protobuf messages and the JSON texts exchanged with the servers.
 * Writing has to give an exact text, ordinary reading forgives letter case and unknown members,
 * and strict reading refuses what it does not know. The tests need no game state and work on
 * messages alone.
 */
#include "game/online/message_json.h"

#include <gmock/gmock.h>

#include "game/data/messages.h"
#include "schemas/VozozIzadAI.pb.h"

namespace ZtGame {
namespace {

using testing::HasSubstr;

TEST(MessageJson, WritesEveryFieldInPascalCase) {
  MTDCRequest query;
  // An unset nested message is written as null, whereas unset numbers inside a present one are
  // written as 0. Floats keep a decimal point, so 2 becomes 2.0, and 0.1f is written as 0.1
  // without the digits it would gain as a double.
  EXPECT_EQ(MessageJson::Write(query), R"({"Dc":null})");
  query.mutable_dc()->set_diff(0.1f);
  query.mutable_dc()->set_a(2);
  query.mutable_dc()->set_level(12);
  EXPECT_EQ(MessageJson::Write(query), R"({"Dc":{"Diff":0.1,"A":2.0,"D":0,"M":0,"Level":12}})");

  MTUserGameInfo record;
  // The value does not fit into 32 bits and must still appear as a bare number; protobuf's own
  // JSON format would put a 64-bit integer in quotes.
  record.set_timestamp(5'000'000'000);
  record.set_locate("a\"b");
  EXPECT_THAT(MessageJson::Write(record),
              AllOf(HasSubstr(R"({"UserId":"","SessionId":0,)"), HasSubstr(R"("Timestamp":5000000000,"Locate":"a\"b")"),
                    HasSubstr(R"("ItemAll":[],"ItemBuyAmount":[])"), HasSubstr(R"("IntUserId":0)")));
}

TEST(MessageJson, ReadsBackMapsAndLists) {
  // Key "3" stands before "12", which is numeric order; sorted as text they would change places
  // and the comparison would fail.
  const std::string text =
      R"({"UserBh":[{"Gra":{"3":{"Array":[]},"12":{"Array":[3,4]}},"Cat":{"12":7},"Ava":[12],"Sta":[],"Done":true,)"
      R"("Reward":0,"Finish":false,"A":-1}],"Level":4,"Diff":0.5,"MaxCard":30,"UserCountry":"default"})";
  MTUserBehaviorRequest batch;
  ASSERT_TRUE(MessageJson::Read(text, batch));
  EXPECT_EQ(MessageJson::Write(batch), text);
}

TEST(MessageJson, ReadsNamesInAnyCaseAndRefusesOtherTexts) {
  MTDCResponse answer;
  ASSERT_TRUE(MessageJson::Read(R"({"ability":1.5,"LEVEL":9,"extra":[1]})", answer));
  EXPECT_EQ(answer.ability(), 1.5f);
  EXPECT_EQ(answer.level(), 9);
  // A parser that recurses for each bracket could exhaust the stack here. The result is left open,
  // and only the absence of an exception is checked.
  const std::string deep = R"({"level":)" + std::string(100000, '[') + "{}" + std::string(100000, ']') + "}";
  for (const std::string text : {"", "null", "[1]", "{", R"({"level":"high"})"})
    EXPECT_FALSE(MessageJson::Read(text, answer)) << text;
  EXPECT_NO_THROW(MessageJson::Read(deep, answer));
}

TEST(MessageJson, ReadsSeedAnswersStrictly) {
  MTLevelSeedResponse answer;
  // A null member is accepted and leaves its field unset, so fillCount is missing from the debug
  // string. An unknown member makes the strict reader fail, although the ordinary reader skips
  // one.
  ASSERT_TRUE(MessageJson::ReadStrict(
      R"({"ans":[{"level":30,"diff_seed":"77","diffValue":0.5,"fillCount":null,"IsFromServer":true}]})", answer));
  EXPECT_EQ(answer.ShortDebugString(), "ans { level: 30 diff_seed: 77 diff_value: 0.5 IsFromServer: true }");
  EXPECT_FALSE(MessageJson::ReadStrict(R"({"ans":[{"level":30,"extra":1}]})", answer));
}

}  // namespace
}  // namespace ZtGame
