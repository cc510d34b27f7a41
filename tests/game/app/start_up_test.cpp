/*
 * Runs the game's start-up from end to end in a test world and checks which scene, stored values,
 * reports and errors come out of it. The fixture writes stub scenes and small tables; a test then
 * starts the game, moves time on by steps or until a condition holds, and reads the node tree, the
 * singletons and the local preferences. Tests of a later launch call Restart and start again,
 * relying on what the first run stored. Tables, services and remote values are set before the
 * start that reads them.
 */
#include <gmock/gmock.h>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "framework/events/zt_event_center.h"
#include "framework/startup/global_info.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/util/utility.h"
#include "game/app/dev_screens.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "tests/support/game_fixture.h"
#include "tests/support/recording_analytics.h"

namespace ZtGame {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The real start-up, into empty scenes that report their start at once.
class StartUp : public tests::GameFixture {
 protected:
  StartUp() {
    for (const char* scene : {"LobbyHome", "GameScene", "BrainGameScene"})
      WriteContent(fmt::format("scenes/{}.xml", scene), "<node><SceneStarter/></node>");
    // The component name is meant to be unknown: loading this scene has to fail, and the reload
    // test looks for the name in the error.
    WriteContent("scenes/LobbyFlop.xml", "<node><NoSuchComponent/></node>");
    // Level 2 differs from level 1 so that a test can tell which was entered: it is expected to
    // give the hard background and the SaveFish feature.
    WriteTable("map_gamelevel_default", R"([{"LevelId": 1}, {"LevelId": 2, "IsSolid": 1, "GameType": 1}])");
    WriteTable("map_gamelevel_us", "[]");
    WriteTable("map_chapters", R"([{"Id": 1, "StartLevel": 1, "EndLevel": 2, "BG": "sand", "BG_LINE_LEFT": "line"}])");
  }

  static ZtEventCenter& Events() { return ZtEventCenter::Instance(); }
  static std::shared_ptr<ISceneData> Level() { return SceneDataTunnel::Instance().PullData(EnumSceneName::GameScene); }
  // Wins without entering a game scene. The manager is told of the start and then of the pass,
  // after which Win(1) leaves the player at level 2.
  static void Win(int level) {
    GameMapDataManager::Instance().StartGameToRecord(level);
    GameMapDataManager::Instance().LevelPassed(level);
  }
  // Waits for the cover to appear before waiting for it to go; with the second wait alone, a
  // transition that has not begun would count as finished. A failed ASSERT leaves this helper, not
  // the calling test.
  static void AwaitTransition() {
    ASSERT_TRUE(RunUntil([] { return Find("TransitionLoading") != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return !Find("TransitionLoading"); }));
  }
};

TEST_F(StartUp, ANewPlayerWaitsAtTheConsentThenPlaysLevelOneAndNextTimeStartsAtHome) {
  WriteContent("templates/notices/DialogPrivatePolicy.xml", "<node/>");
  StartGame();
  // After eight seconds the bar still stands at 0.98, because the loading is held while the
  // consent dialog is open.
  StepSeconds(8);
  EXPECT_FALSE(Find("Others"));
  EXPECT_FLOAT_EQ(Find("StartLoading/Canvas/Progress")->Require<Image>().FillAmount(), 0.98f);
  ASSERT_TRUE(Find("DialogPrivatePolicy"));
  Find("DialogPrivatePolicy")->Destroy();
  ASSERT_TRUE(RunUntil([] { return !Find("StartLoading"); }));
  EXPECT_EQ(Scene().Name(), "GameScene");
  EXPECT_EQ(Level()->IntLevelId(), 1);
  // The chapter row fills in just BG_LINE_LEFT, and the right line is expected to get the same
  // value.
  EXPECT_EQ(Level()->GameBackGroundLineRight, "line");
  EXPECT_EQ(LocalPrefsHelper::GetInt("key_game_step"), 5);
  Win(1);

  Restart();
  StartAt("");
  EXPECT_EQ(Scene().Name(), "LobbyHome");
  EXPECT_EQ(UserCacheMgr::Instance().GetCurrentLevel(), 2);
}

TEST_F(StartUp, TheIdentityComesFromTheStoredIdOrElseFromTheDevice) {
  StartAt("home");
  EXPECT_EQ(LocalPrefsHelper::GetString("key_deviceId"),
            Utility::md5(platform::ThisDevice().UniqueIdentifier + "tova"));
  // Replacing the computed id with a fixed one makes the values below independent of the device.
  LocalPrefsHelper::SetString("key_deviceId", "0123456789abcdef0123456789abcdef");
  Restart();
  StartAt("home");
  // These were worked out with the openssl and md5sum commands.
  const GlobalInfo& info = GlobalInfo::Instance();
  EXPECT_EQ(info.Deviceid(), "###MAbffA7AOy5Ncu1elizkkDAG33wOwDsuTXLtXpYs5JDAUABkfgkcrY2MhM3WwqlH###");
  EXPECT_EQ(info.EncryptHardid, "###sLQtCfuY7khW78PAxyiFoNc+ZHbCOgWkT3bapVJEjbvAUABkfgkcrY2MhM3WwqlH###");
  EXPECT_EQ(info.UniqueUserID, 305726891);
  EXPECT_EQ(info.Channel, 1000000223);
}

TEST_F(StartUp, AFailedInitialiserIsShownAndEndsTheProgramWithAnError) {
  WriteTable("clientconfig", "[oops");
  StartGame({.Screen = "home"});
  StepSeconds(1);
  ASSERT_TRUE(Find("Failure/Cause"));
  EXPECT_THAT(Find("Failure/Cause")->Require<Text>().GetText(), HasSubstr("clientconfig.json"));
  EXPECT_TRUE(RunUntil([] { return World::Instance().RequestedExitCode() == 1; }));
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cannot start: tables/clientconfig.json")));
}

TEST_F(StartUp, ADeveloperScreenIsPreparedBeforeItsSceneAndOpenedOnIt) {
  std::string trace;
  // Notes the scene that is current when the callback runs, so the trace shows both the order of
  // Prepare and Open and that each ran once.
  const auto note = [&] { trace += Scene().Name() + " "; };
  DevScreens::Instance().Add({.Name = "mine", .Scene = EnumSceneName::BrainGameScene, .Prepare = note, .Open = note});
  EXPECT_THROW(StartGame({.Screen = "other"}), platform::SetupError);
  StartAt("mine");
  Step();
  EXPECT_EQ(trace, "Splash BrainGameScene ");
}

TEST_F(StartUp, WithTheShippedSettingsNoRequestIsMade) {
  // Any request fails the test and names its address. It is provided before the start so that the
  // start-up itself is covered, and the ten seconds leave room for delayed requests.
  struct NoHttp : platform::HttpClient {
    Task<platform::HttpResponse> Send(platform::HttpRequest request) override {
      ADD_FAILURE() << request.Url;
      co_return {};
    }
  };
  Services::Provide<platform::HttpClient>(std::make_unique<NoHttp>());
  StartAt("home");
  StepSeconds(10);
}

TEST_F(StartUp, TheLobbysRequestEntersTheCurrentLevelBehindASaying) {
  StartAt("home");
  Win(1);
  Events().PostEvent(ZtEventType::E_ENTER_NORMAL_GAME_LEVEL);
  // At this moment the cover is already up while the old scene is still the current one.
  StepSeconds(0.9f);
  ASSERT_TRUE(Find("TransitionLoading"));
  EXPECT_EQ(Scene().Name(), "LobbyHome");
  // Dropping the first 16 characters of the sprite name leaves the number of the saying, so
  // picture, text and speaker's name must all belong to the same one.
  const std::string number = Find("Canvas/Speaker")->Require<Image>().GetSprite()->name.substr(16);
  EXPECT_EQ(Find("Canvas/TextPro")->Require<Text>().GetText(), Localize("loading_saying_" + number));
  EXPECT_EQ(Find("Canvas/TextProName")->Require<Text>().GetText(), Localize("loading_name_" + number));
  AwaitTransition();
  EXPECT_EQ(Scene().Name(), "GameScene");
  EXPECT_EQ(Level()->GameBackGround, "bg_hard_level");
  EXPECT_EQ(Level()->GameFeature, EnumGameFeature::SaveFish);

  Events().PostEvent(ZtEventType::E_ENTER_BRAIN_TRAIN_GAME_LEVEL, 1);
  AwaitTransition();
  EXPECT_EQ(Scene().Name(), "BrainGameScene");
  EXPECT_EQ(Level()->GameFeature, EnumGameFeature::BrainTrain);
}

TEST_F(StartUp, TheOldScenesStartDoesNotUncoverAReloadAndAFailedLoadStaysInTheScene) {
  StartAt("home");
  const Ref<Node> first = Scene();
  GoToScene::ToLobbyLevelScene({});
  // Imitates the old scene's start notice arriving late, during the reload. Had it lifted the
  // cover, the wait would end with the first scene still alive and the Ref below still set.
  Events().PostEventAsync(ZtEventType::E_NOTIFY_SCENE_STARTED);
  AwaitTransition();
  EXPECT_FALSE(first);

  // The cover has to go away after a failed load too, leaving the player in the lobby with exactly
  // one error.
  GoToScene::ToFlopLobbyScene({});
  AwaitTransition();
  EXPECT_EQ(Scene().Name(), "LobbyHome");
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(HasSubstr("NoSuchComponent")));
}

TEST_F(StartUp, OnlyLeavingTheCurrentLevelCountsAsALoss) {
  StartAt("home");
  Win(1);
  std::vector<int> lost;
  Events().AddListener(ZtEventType::E_NOTIFY_FAIL_GAME_LEVEL, {}, [&](int level) { lost.push_back(level); });
  // After the win of level 1 the current level is 2, so the event for level 1 must not be passed
  // on as a loss.
  for (const int level : {1, 2}) Events().PostEvent(ZtEventType::E_NOTIFY_GAME_LEVEL, level);
  EXPECT_THAT(lost, ::testing::ElementsAre(2));
}

TEST_F(StartUp, TheRemoteConfigurationIsActedOnAndItsChallengeLevelIsTakenOnce) {
  Set(R"(remote_config.values={"challenge_unlock": 30, "ai_promotion": 2, "tile_filldata": 5, "ad_initialize": "late"})");
  tests::RecordingAnalytics& analytics = tests::RecordingAnalytics::Install();
  StartAt("home");
  StepSeconds(5);
  World::Instance().SetPaused(true);
  EXPECT_THAT(analytics.Take(), ::testing::AllOf(::testing::IsSupersetOf({"egs_complete", "remote_config_complete",
                                                                          "ai_promotion_variant", "network_wifi"}),
                                                 ::testing::Not(Contains(HasSubstr("tile_filldata")))));
  EXPECT_EQ(LocalPrefsHelper::GetString("ad_initialize"), "late");

  Restart();
  // A different value on the second run must not replace the stored 30.
  Set(R"(remote_config.values={"challenge_unlock": 40})");
  StartAt("home");
  StepSeconds(5);
  EXPECT_EQ(LocalPrefsHelper::GetInt("challenge_unlock"), 30);
}

TEST_F(StartUp, RemindersStartWithTheWinOfLevelTwentyOne) {
  StartAt("home");
  // Checking after twenty wins as well pins the threshold: the node may not exist one level early.
  for (int level = 1; level <= 20; ++level) Win(level);
  EXPECT_FALSE(Find("Others/notification"));
  Win(21);
  EXPECT_TRUE(Find("Others/notification"));
}

}  // namespace
}  // namespace ZtGame
