#include "game/online/ai_learning_client.h"

#include <gmock/gmock.h>

#include "game/online/difficulty_answer.h"
#include "tests/support/ai_link_fixture.h"

namespace ZtGame {
namespace {

using testing::ElementsAre;

class AILearningClientTest : public AiLinkFixture {
 protected:
  // Returns the query's body.
  std::string Query(int streak, const std::string& answer) {
    AnswerForwarded(Code::GR_HTTP_FORWARD_GET_AIDATA, answer);
    Ai().OnGetAIData(0.5f, 12, 1, streak);
    SettleAi();
    return Last<HttpForwardReq>(Code::GR_HTTP_FORWARD_GET_AIDATA).body();
  }
};

TEST_F(AILearningClientTest, ForwardsAQueryWithItsHeadersAndClampedValues) {
  Connect();
  EXPECT_EQ(Query(3, R"({"ability":5,"level":1})"), R"({"Dc":{"Diff":0.5,"A":0.5,"D":1,"M":3,"Level":12}})");
  EXPECT_EQ(Query(12, R"({"ability":-4,"level":1})"), R"({"Dc":{"Diff":0.5,"A":3.0,"D":1,"M":9,"Level":12}})");
  EXPECT_EQ(Query(-15, ""), R"({"Dc":{"Diff":0.5,"A":-2.0,"D":1,"M":-9,"Level":12}})");

  const auto request = Last<HttpForwardReq>(Code::GR_HTTP_FORWARD_GET_AIDATA);
  EXPECT_EQ(request.url(), "http://127.0.0.1:4690/api/aiproxy/addmtdc");
  EXPECT_EQ(request.req_type(), 2);
  std::vector<std::string> fields;
  for (const HttpHead& head : request.heads()) fields.push_back(head.field());
  EXPECT_THAT(fields, ElementsAre("Content-Type", "Accept", "Language", "PackageName", "Version", "OS", "Network",
                                  "IMEI", "filename"));
}

TEST_F(AILearningClientTest, KeepsTheDifficultyAnswerOfTheHighestLevel) {
  Connect();
  const std::pair<const char*, float> answers[] = {
      {R"({"Ability":1,"LEVEL":10})", 1},
      {R"({"ability":2,"level":9})", 1},
      {"not JSON", 1},
      {R"({"ability":3,"level":10})", 3},
  };
  for (const auto& [answer, ability] : answers) {
    Query(0, answer);
    EXPECT_EQ(DifficultyAnswer::Stored().value().Ability, ability) << answer;
  }
}

}  // namespace
}  // namespace ZtGame
