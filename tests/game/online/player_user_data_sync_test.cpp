/*
 * Runs the synchronisation of a player's account against a small model of the account server. The
 * scene's sync node registers or asks for a token, logs in and pushes levels, goods, pets and
 * payments; the model stores most of these and returns them to a login that is behind. Tests
 * change the player or the model, let the exchange finish, and then compare the requests, the
 * model and the local cache. The node joins the scene before the link is opened.
 */
#include "game/online/player_user_data_sync.h"

#include <gmock/gmock.h>

#include "framework/events/zt_base_event_type.h"
#include "framework/events/zt_event_center.h"
#include "game/data/event_payloads.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/zt_event_type.h"
#include "schemas/game_sync.pb.h"
#include "tests/support/ai_link_fixture.h"

namespace ZtGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has to equal the UserId in the scripted registration answer, since the served handlers expect it
// in each request.
constexpr int kUserId = 57;
constexpr int kFirstEgg = 8001;

// The account server's side: it keeps what is pushed, and hands it to a login that is behind.
struct Account {
  // Goods and pets arrive as complete lists, so a push replaces what was stored, unlike the
  // levels, which are added to.
  void Take(const PSyncPlayerGameProps& pushed) { *stored.mutable_props()->mutable_props() = pushed.props(); }
  void Take(const PSyncPets& pushed) { *stored.mutable_pets()->mutable_pets() = pushed.pets(); }

  // Serves the pushes that need no special answer. For levels and logins overload resolution
  // prefers the non-template functions below.
  template <class Push>
  PSyncAllDataRsp Answer(const Push& pushed) {
    Take(pushed);
    return {};
  }

  PSyncAllDataRsp Answer(const PSyncChangesGameLevel& pushed) {
    // MergeFrom appends to the list without looking for duplicates, so a level pushed twice would
    // be counted twice. The restore test relies on this.
    stored.mutable_gamelevels()->mutable_gamelevels()->MergeFrom(pushed.gamelevels());
    stored.mutable_gamelevels()->set_currentmaxlevel(pushed.currentmaxlevel());
    stored.set_otherdata(pushed.otherdata());
    PSyncAllDataRsp answer;
    // The returned ids acknowledge the levels; without them the client could not tell which ones
    // have arrived.
    for (const PSyncGameLevel& level : pushed.gamelevels()) answer.add_gamelevelids(level.levelid());
    return answer;
  }

  // The stored data goes out only if the login's level is below the stored maximum and goods have
  // been pushed. A login at level 1 against a stored maximum of 4 gets everything, while one at
  // level 4 gets an empty answer.
  PSyncAllDataRsp Answer(const PLoginReq& login) {
    return login.currentlevel() < stored.gamelevels().currentmaxlevel() && stored.has_props() ? stored
                                                                                              : PSyncAllDataRsp();
  }

  PSyncAllDataRsp stored;
  int errorCode = 0;
};

class PlayerUserDataSyncTest : public AiLinkFixture {
 protected:
  PlayerUserDataSyncTest() {
    // Four levels are enough to win three and still have a fourth as the current one.
    WriteTable("map_gamelevel_default", R"([{"LevelId":1},{"LevelId":2},{"LevelId":3},{"LevelId":4}])");
    AnswerForwarded(Code::GR_HTTP_FORWARD_LOGIN_REGISTER,
                    R"({"Data":{"UserId":57,"TimeStamp":99,"AccessToken":"first"}})");
    Serve<PLoginReq>(Code::GR_SYNC_PLAYER_LOGIN);
    Serve<PSyncChangesGameLevel>(Code::GR_SYNC_PLAYER_GAMELEVEL_DATA);
    Serve<PSyncPlayerGameProps>(Code::GR_SYNC_PLAYER_PROPS);
    Serve<PSyncPets>(Code::GR_SYNC_PLAYER_PETS);
  }

  template <class Request>
  void Serve(std::uint32_t number) {
    // The error code is read when a request arrives, so a test can change it after the handlers
    // are set up. The user id and code are written last, over a copy, and leave the stored data as
    // it was.
    peer.On(number, [this](const std::string& payload) {
      Request request;
      EXPECT_TRUE(request.ParseFromString(payload));
      EXPECT_EQ(request.userid(), kUserId);
      PSyncAllDataRsp answer = account.Answer(request);
      answer.set_userid(kUserId);
      answer.set_error_code(account.errorCode);
      return answer.SerializeAsString();
    });
  }

  void Start() {
    Scene().Add<PlayerUserDataSync>();
    Connect();
    Talk();
  }

  // The longest exchange is registration, login and a push of the levels.
  void Talk() {
    for (int round = 0; round < 3; ++round) SettleAi();
  }

  // The account requests since the last call.
  std::vector<std::uint32_t> TakeRequests() {
    // The position in the peer's list is kept between calls, so each call reports only newer
    // requests. Numbers up to BASE are skipped and do not show up in the expected sequences.
    std::vector<std::uint32_t> numbers;
    for (; taken < peer.Requests().size(); ++taken) {
      if (peer.Requests()[taken].number > Code::BASE) numbers.push_back(peer.Requests()[taken].number);
    }
    return numbers;
  }

  static void Win(int level) {
    GameMapDataManager::Instance().StartGameToRecord(level);
    GameMapDataManager::Instance().LevelPassed(level);
  }

  static void Buy(const char* productId) {
    ZtEventCenter::Instance().PostEvent(ZtBaseEventType::E_NOTIFY_PURCHASE_SUCCEED, productId);
  }

  // Leaves a player without a user id, as on a new device. The assertion ends only this function,
  // not the test that calls it.
  void MoveToAnEmptyDataFolder() {
    std::filesystem::remove_all(DataDir() / "gamedata");
    ReloadPlayer();
    ASSERT_EQ(Cache().UserId(), 0);
  }

  Account account;
  std::size_t taken = 0;
};

TEST_F(PlayerUserDataSyncTest, ANewPlayerRegistersAndAKnownOneAsksForAToken) {
  Start();
  EXPECT_THAT(TakeRequests(), ElementsAre(Code::GR_HTTP_FORWARD_LOGIN_REGISTER, Code::GR_SYNC_PLAYER_LOGIN,
                                          Code::GR_SYNC_PLAYER_GAMELEVEL_DATA));
  EXPECT_EQ(Last<GameLogonRegisterReq>(Code::GR_HTTP_FORWARD_LOGIN_REGISTER).deviceid(),
            GlobalInfo::Instance().Deviceid());
  EXPECT_EQ(Last<PLoginReq>(Code::GR_SYNC_PLAYER_LOGIN).registertime(), 99);
  EXPECT_EQ(GlobalInfo::Instance().AccessToken, "first");

  // Saving before the reload keeps the user id, and it is this id that makes the second start ask
  // for a token instead of registering again.
  Cache().MustSaveCache();
  ReloadPlayer();
  AnswerForwarded(Code::GR_HTTP_FORWARD_GET_ACCESSTOKEN, R"({"Data":{"AccessToken":"second"}})");
  Start();
  EXPECT_THAT(TakeRequests(), ElementsAre(Code::GR_HTTP_FORWARD_GET_ACCESSTOKEN, Code::GR_SYNC_PLAYER_LOGIN,
                                          Code::GR_SYNC_PLAYER_GAMELEVEL_DATA));
  EXPECT_THAT(Last<HttpForwardReq>(Code::GR_HTTP_FORWARD_GET_ACCESSTOKEN).url(), testing::EndsWith("/login/authorize"));
  EXPECT_EQ(GlobalInfo::Instance().AccessToken, "second");
}

TEST_F(PlayerUserDataSyncTest, ProgressGoodsAndPetsArePushedAndRestoredIntoAnEmptyDataFolder) {
  Start();
  // Talking after each win lets the model acknowledge the level before the next one is won. Three
  // wins then leave three entries, where repeated pushes would leave more.
  for (const int level : {1, 2, 3}) {
    Win(level);
    Talk();
  }
  EXPECT_EQ(account.stored.gamelevels().gamelevels_size(), 3) << "an acknowledged level is not pushed again";
  Assets().AddItemQuantity(GoodsIDs::DiceId, 40);
  PetDataManager::Instance().GotPetEgg(kFirstEgg);
  PetDataManager::Instance().ForceHatchingEggFinished();
  PetDataManager::Instance().SetSeenNewPet();
  Buy("tovanji.remove_ads");
  // A blank product id must not be pushed. If it were, it would be the last payment and the
  // expectation below would see it.
  Buy(" ");
  Talk();
  EXPECT_EQ(Last<PSyncPayments>(Code::GR_SYNC_PLAYER_PAYMENT_DATA).iapid(), "tovanji.remove_ads");
  // Both values are read before the data folder is emptied, as the reload replaces the player's
  // data.
  const std::int64_t dice = Assets().GetAssetQuantity(GoodsIDs::DiceId);
  const int pet = PetDataManager::Instance().GetBattlePetId();
  ASSERT_GT(pet, 0);

  MoveToAnEmptyDataFolder();
  std::optional<EnumSceneName> sentTo;
  // The listener has to be in place before the start, because the restored login is what causes
  // the change of scene.
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_CHANGE_SCENE, Lifetime(),
                                        [&](TransitionLoadingData change) { sentTo = change.SceneName; });
  Start();
  EXPECT_EQ(sentTo, EnumSceneName::LobbyHome);
  // Reloading once more makes the checks below read what was written to the data folder, not what
  // the restore left in memory.
  ReloadPlayer();
  EXPECT_EQ(Cache().UserId(), kUserId);
  // Levels 1 to 3 were won, so the fourth is current.
  EXPECT_EQ(Cache().GetCurrentLevel(), 4);
  EXPECT_EQ(Assets().GetAssetQuantity(GoodsIDs::DiceId), dice);
  EXPECT_EQ(PetDataManager::Instance().GetBattlePetId(), pet);
}

TEST_F(PlayerUserDataSyncTest, ALevelWonWhileTheLinkIsDownIsPushedAfterTheNextLogin) {
  Start();
  peer.Reset();
  // The win must fall into the time without a link, so the test first waits until the client has
  // noticed the loss. Connect is not called again; the client has to restore the link itself.
  ASSERT_TRUE(Until([] { return !Ai().IsOpened(); }));
  Win(1);
  StepSeconds(1.1f);
  ASSERT_TRUE(Until([&] { return account.stored.gamelevels().gamelevels_size() == 1; }));
}

TEST_F(PlayerUserDataSyncTest, BadAnswersChangeNothing) {
  account.errorCode = -3;
  // The model is given goods and a maximum of 9, so that a login at level 1 really receives data.
  // Only the error code then stands between that data and the player.
  account.stored.mutable_props();
  account.stored.mutable_gamelevels()->add_gamelevels()->set_levelid(9);
  account.stored.mutable_gamelevels()->set_currentmaxlevel(9);
  Start();
  // A token with line breaks must be refused, which is why "first" is still expected below.
  AnswerForwarded(Code::GR_HTTP_FORWARD_GET_ACCESSTOKEN, R"({"Data":{"AccessToken":"x\r\nEvil: 1"}})");
  Ai().SendRequest("", Code::GR_HTTP_FORWARD_GET_ACCESSTOKEN);
  // Two 0xff bytes are an unfinished varint and cannot be parsed as a protobuf message. The loop
  // sends them under each number from the goods to the login, which relies on the goods having the
  // lower number.
  for (std::uint32_t number = Code::GR_SYNC_PLAYER_PROPS; number <= Code::GR_SYNC_PLAYER_LOGIN; ++number)
    peer.Send(number, "\xff\xff");
  Talk();
  EXPECT_EQ(Cache().GetCurrentLevel(), 1);
  EXPECT_EQ(Cache().UserId(), kUserId);
  EXPECT_EQ(GlobalInfo::Instance().AccessToken, "first");
}

TEST_F(PlayerUserDataSyncTest, SendsNothingWhileSynchronisationIsOff) {
  // The table has to be written before the reload to take effect, and the user id is set after it
  // so that the reload cannot discard it.
  WriteTable("clientconfig", R"([{"Key":"isSyncData","Value":0}])");
  ReloadPlayer();
  Cache().SetUserId(kUserId);
  Start();
  Win(1);
  Buy("tovanji.remove_ads");
  Talk();
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(PlayerUserDataSyncTest, ALoginAnswerWithoutAnAccountIsIgnored) {
  Cache().SetUserId(kUserId);
  Cache().SetUserFbId("someone");
  // Replaces the fixture's login handler with one that leaves the user id at 0. The star count of
  // 9 shows whether any part of such an answer is applied, and no push of levels may follow the
  // login.
  peer.On(Code::GR_SYNC_PLAYER_LOGIN, [](const std::string&) {
    PSyncAllDataRsp answer;
    answer.set_otherdata(R"({"StarCount":"9"})");
    return answer.SerializeAsString();
  });
  Start();
  EXPECT_THAT(TakeRequests(), ElementsAre(Code::GR_HTTP_FORWARD_GET_ACCESSTOKEN, Code::GR_SYNC_PLAYER_LOGIN));
  EXPECT_EQ(Cache().UserId(), kUserId);
  EXPECT_EQ(GlobalInfo::Instance().UserId, kUserId);
  EXPECT_EQ(Cache().UserFbId(), "someone");
  EXPECT_EQ(Cache().CurrentStarCount(), 0);
}

}  // namespace
}  // namespace ZtGame
