/*
 * Plays the whole game through its interface while one peer answers for both of its servers. A
 * level is solved and a purchase is made, and the tests then read the messages that result: AI
 * logs, account pushes and the action log. The account has to be logged in before the action under
 * test, and the links have to settle before the last message is read. Polling the peer is part of
 * the waiting, because both sides advance in the same loop.
 */
#include <gmock/gmock.h>

#include "framework/network/assist_client.h"
#include "framework/network/message_no.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/messages.h"
#include "game/levelgen/level_seed_manager.h"
#include "game/online/ai_learning_client.h"
#include "game/online/message_json.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "schemas/VozozIzadAI.pb.h"
#include "schemas/game_busi.pb.h"
#include "schemas/game_sync.pb.h"
#include "schemas/my_log.pb.h"
#include "tests/support/board_fixture.h"
#include "tests/support/link_fixture.h"

namespace ZtGame {
namespace {

using Code = AI_LEARNING_REQUEST_CODE;
using Operation = GameMTOperateType;
using testing::Contains;
using testing::Property;

// The shipped game, with both of its servers played by the peer.
class WholeGameOnline : public WithPeer<tests::BoardFixture> {
 protected:
  WholeGameOnline() {
    // Both links lead to the same port, and the message numbers alone tell the two servers apart.
    Set("server.assist_port=" + std::to_string(peer.Port()));
    Set("server.ai_port=" + std::to_string(peer.Port()));
    // The assist requests get empty payloads in reply, so that waiting for that link to settle can
    // come to an end.
    peer.On(MessageNo::GR_ASSIST_GET_LOG_DATA, [](const std::string&) { return ""; });
    peer.On(MessageNo::GR_ASSIST_UPLOAD_LOG, [](const std::string&) { return ""; });
    AnswerForwarded(Code::GR_HTTP_FORWARD_LOGIN_REGISTER, R"({"Data":{"UserId":57,"AccessToken":"token"}})");
  }

  // The count includes the messages since the peer began, not since the last call, so a caller
  // waiting for a further one has to ask for the total.
  bool PlaysUntilPeerHas(std::uint32_t number, std::size_t count = 1) {
    return StepUntil([&] { return peer.Poll(), peer.PayloadsOf(number).size() >= count; });
  }

  // Has the game flush its action log, and answers the first two values of each operation's last entry.
  std::map<int, std::string> UploadedActionLog() {
    // The assist link must have made its first request before the flush. The game then uploads its
    // log when it loses the focus, and settling again waits for that upload.
    EXPECT_TRUE(PlaysUntilPeerHas(MessageNo::GR_ASSIST_GET_LOG_DATA) && Settle(*AssistClient::Instance()));
    World::Instance().SetFocused(false);
    EXPECT_TRUE(Settle(*AssistClient::Instance()));
    std::map<int, std::string> values;
    for (const std::string& payload : peer.PayloadsOf(MessageNo::GR_ASSIST_UPLOAD_LOG)) {
      my::log::UploadActionLogReq batch;
      EXPECT_TRUE(batch.ParseFromString(payload) && batch.userid() > 0);
      // Entries are taken in the order of arrival and a later one overwrites an earlier one, so
      // the map keeps the last of each operation.
      for (const auto& entry : batch.log_info()) values[entry.log_number()] = entry.field1() + "|" + entry.field2();
    }
    return values;
  }

  template <class Message>
  Message LastAiLog() {
    Message log;
    // A failed read is recorded without stopping the test, and the caller then gets an empty or
    // partly filled message.
    EXPECT_TRUE(MessageJson::Read(Last<HttpForwardReq>(Code::GR_HTTP_FORWARD_ADD_LOG_FOR_AI).body(), log));
    return log;
  }
};

TEST_F(WholeGameOnline, ASolvedLevelIsReportedPushedAndTradedForSeeds) {
  constexpr int kLevel = 21;
  Set(R"(remote_config.values={"tile_filldata":3})");
  AnswerForwarded(Code::GR_HTTP_FORWARD_SEND_LEVELINFO_TO_AI, R"({"ans":[{"level":22,"diff_seed":"4711"}]})");
  StartLevel(kLevel);
  // The login comes first, so that the win is pushed for a known account.
  ASSERT_TRUE(PlaysUntilPeerHas(Code::GR_SYNC_PLAYER_LOGIN));
  // Counted before the board is solved, as the number with which the reports are compared.
  const int tiles = static_cast<int>(Board().currentLevelTile.size());
  tests::SolveBoard(driver);
  ASSERT_TRUE(RunUntil([] { return Find("DialogNewGameWin"); }));
  ASSERT_TRUE(Settle(*AILearningClient::Instance()));

  const auto record = LastAiLog<MTUserGameInfo>();
  // The completion rate is a count of removed tiles, so a solved board gives the same number as
  // its total.
  EXPECT_EQ(std::tuple(record.level_id(), record.result(), record.tile_total(), record.completion_rate()),
            std::tuple(kLevel, 1, tiles, tiles));
  EXPECT_THAT(Last<PSyncChangesGameLevel>(Code::GR_SYNC_PLAYER_GAMELEVEL_DATA).gamelevels(),
              Contains(Property(&PSyncGameLevel::levelid, kLevel)));
  EXPECT_EQ(LevelSeedManager::Instance().GetLevelSeed(kLevel + 1).value().seed, 4711);

  std::map<int, std::string> actions = UploadedActionLog();
  EXPECT_THAT(actions[Operation::USER_COUNTRY], testing::StartsWith("US|"));
  EXPECT_THAT(actions[Operation::GAME_LEVEL_START], testing::HasSubstr(",21,"));
  EXPECT_THAT(actions[Operation::GAME_OVER_RESULT_NORELIVE], testing::HasSubstr(",21,1,100,0,0,0,0,"));
  // One slot count is logged for each tile taken, and joining them with underscores needs one
  // separator fewer.
  EXPECT_EQ(std::ranges::count(actions[Operation::USER_ACTION_SLOT_NUM], '_'), tiles - 1);
  EXPECT_EQ(actions[Operation::USER_IN_DANGEROUS_NUM], "21|1");

  // The click log leaves with the level's window.
  GoToScene::ToLobbyLevelScene({});
  // The level record was the first log and the click log is the second. Asking for two keeps
  // LastAiLog from reading the record as a click log.
  ASSERT_TRUE(PlaysUntilPeerHas(Code::GR_HTTP_FORWARD_ADD_LOG_FOR_AI, 2));
  const auto clicks = LastAiLog<MTUserBehaviorNew>();
  // As many clicks as tiles means that each was taken by a single click.
  EXPECT_EQ(std::tuple(clicks.levelid(), clicks.result(), clicks.starttilelist_size(), clicks.clicknumber_size()),
            std::tuple(kLevel, 1, tiles, tiles));
}

TEST_F(WholeGameOnline, APurchaseAndItsGoodsArePushed) {
  // The store must know the product before the offer opens, or there would be nothing to buy.
  Set(R"(store.products={"tovanji.remove_ads":2.99})");
  StartAt("remove-ads-offer");
  ASSERT_TRUE(PlaysUntilPeerHas(Code::GR_SYNC_PLAYER_LOGIN));
  driver.Tap("btnBuy");
  driver.Tap("Sheet/Confirm");
  driver.Wait(1);
  // The payment and the goods travel as separate messages, so both must have left before either is
  // read.
  ASSERT_TRUE(Settle(*AILearningClient::Instance()));

  const auto payment = Last<PSyncPayments>(Code::GR_SYNC_PLAYER_PAYMENT_DATA);
  EXPECT_EQ(payment.userid(), 57);
  EXPECT_EQ(payment.iapid(), "tovanji.remove_ads");
  // The purchase also has to arrive as an item among the goods, since the payment message carries
  // only the product's id.
  EXPECT_THAT(Last<PSyncPlayerGameProps>(Code::GR_SYNC_PLAYER_PROPS).props(),
              Contains(Property(&PPlayProp::goodid, GoodsIDs::NoAd)));
}

}  // namespace
}  // namespace ZtGame
