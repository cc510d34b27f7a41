/*
 * Drives the AI link client against a scripted peer and checks what it sends and what it keeps. A
 * test scripts the peer's answer, causes a request, lets the link settle and then reads the last
 * forwarded request. The client, the stored difficulty answer and the seed manager are shared
 * objects, so what one query leaves behind shapes the next one within a test.
 */
#include "game/online/ai_learning_client.h"

#include <gmock/gmock.h>

#include "framework/config/remote_config_mgr.h"
#include "game/levelgen/level_seed_manager.h"
#include "game/online/difficulty_answer.h"
#include "game/online/telemetry/board_reporter.h"
#include "game/online/telemetry/user_game_info_mgr.h"
#include "tests/support/ai_link_fixture.h"

namespace ZtGame {
namespace {

using testing::ElementsAre;

class AILearningClientTest : public AiLinkFixture {
 protected:
  // Returns the query's body.
  std::string Query(int streak, const std::string& answer) {
    // The answer is scripted before the query leaves, so that it is ready when the peer receives
    // the request.
    AnswerForwarded(Code::GR_HTTP_FORWARD_GET_AIDATA, answer);
    Ai().OnGetAIData(0.5f, 12, 1, streak);
    SettleAi();
    return Last<HttpForwardReq>(Code::GR_HTTP_FORWARD_GET_AIDATA).body();
  }
};

TEST_F(AILearningClientTest, ForwardsAQueryWithItsHeadersAndClampedValues) {
  Connect();
  // "A" carries the ability of the previous answer, held between -2 and 3: the 5 answered here is
  // sent as 3.0 by the second query, and its -4 as -2.0 by the third. "M" is the streak held
  // between -9 and 9, so 12 becomes 9 and -15 becomes -9.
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
  // Level 10 is stored first, so the answer for level 9 is dropped and the ability stays 1. An
  // unreadable text changes nothing, and an equal level replaces the stored answer, which gives 3.
  // The keys match in any letter case.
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

TEST_F(AILearningClientTest, AWonLevelIsTradedForLevelSeeds) {
  Set(R"(remote_config.values={"tile_filldata":3})");
  const Task<> fetch = RemoteConfigMgr::Instance().FetchDataAsync();
  ASSERT_TRUE(StepUntil([&] { return fetch.IsDone(); }));
  GlobalInfo::Instance().UserId = 57;
  AnswerForwarded(Code::GR_HTTP_FORWARD_SEND_LEVELINFO_TO_AI, R"({"ans":[{"level":22,"diff_seed":"4711"}]})");
  Connect();

  // The reporter supplies the facts of a board without building one. Its level 21 comes back as
  // LastMaxLevel, while the seed text "4711" is filed as a number under level 22.
  const BoardReporter board([] { return BoardFacts{.levelId = 21}; });
  UserGameInfoMgr::Instance().StartGame();
  UserGameInfoMgr::Instance().MTSendUserGameInfo(UserGameInfoMgr::kWon);
  SettleAi();

  const auto request = Last<HttpForwardReq>(Code::GR_HTTP_FORWARD_SEND_LEVELINFO_TO_AI);
  EXPECT_EQ(request.url(), "http://127.0.0.1:4495/ai_response");
  EXPECT_THAT(request.body(), testing::StartsWith(R"({"LastMaxLevel":21,"OptLog":[{"UserId":"",)"));
  EXPECT_EQ(LevelSeedManager::Instance().GetLevelSeed(22).value().seed, 4711);
}

}  // namespace
}  // namespace ZtGame
