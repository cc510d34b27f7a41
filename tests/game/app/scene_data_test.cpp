/*
 * Checks the records that carry data from one scene to the next: how level ids are read, how a
 * level record gets its pictures, and how a scene change files and announces its record. GoToScene
 * files the record at once, while the announcement goes through the event centre and arrives in a
 * later frame. Tests therefore read the tunnel before stepping and the collected announcements
 * after it.
 */
#include <gmock/gmock.h>

#include "framework/events/zt_event_center.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/zt_event_type.h"
#include "game/prelude.h"
#include "schemas/LevelData.pb.h"
#include "tests/support/framework_fixture.h"

namespace ZtGame {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

class SceneRecords : public tests::FrameworkFixture {
 protected:
  // Both levels belong to the one chapter, and level 2 is marked solid, which is what makes it a
  // hard level. The tables are written before anything asks for a level.
  SceneRecords() {
    WriteTable("map_gamelevel_default", R"([{"LevelId": 1}, {"LevelId": 2, "IsSolid": 1}])");
    WriteTable("map_gamelevel_us", "[]");
    WriteTable("map_chapters",
               R"([{"Id": 1, "StartLevel": 1, "EndLevel": 2, "BG": "sand", "BG_TB": "band", "BG_LINE_LEFT": "line"}])");
    ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_CHANGE_SCENE, {},
                                          [this](const TransitionLoadingData& data) { changes_.push_back(data); });
  }

  // Reading leaves the record in place, so it can be asked for repeatedly. Asking through the base
  // type finds a record of whatever kind was filed.
  static std::shared_ptr<ISceneData> Filed(EnumSceneName name) { return SceneDataTunnel::Instance().PullData(name); }

  std::vector<TransitionLoadingData> changes_;
};

TEST_F(SceneRecords, OnlyADecimalLevelIdCountsAsANumber) {
  // Blanks around the number and a minus sign are accepted. The whole text must be a whole number:
  // 12_1_2 gives 0, not the 12 at its start.
  const std::pair<const char*, int> ids[] = {{"12", 12}, {" 7 ", 7}, {"-3", -3}, {"12_1_2", 0}, {"3.5", 0}, {"", 0}};
  for (const auto& [id, number] : ids) {
    ToLobbySceneData lobby;
    ToChallengeLobbySceneData challengeLobby;
    lobby.SetLevelId(id);
    challengeLobby.SetLevelId(id);
    EXPECT_EQ(lobby.IntLevelId(), number) << id;
    EXPECT_EQ(challengeLobby.IntLevelId(), number) << id;
  }
  // A challenge level keeps the player's map level beside its own text id.
  ToChallengeGameSceneData challenge;
  challenge.SetLevelId("12_1_2");
  challenge.SetIntLevelId(30);
  EXPECT_EQ(challenge.IntLevelId(), 30);
  EXPECT_EQ(challenge.GameType, TileGameType::Challenge);
}

TEST_F(SceneRecords, AMapLevelTakesTheHardPicturesOrElseItsChaptersWithOneLineOnBothSides) {
  using Pictures = std::array<std::string, 4>;
  const auto pictures = [](const ToGameSceneData& data) {
    return Pictures{data.GameBackGround, data.GameBackGroundTb, data.GameBackGroundLineLeft,
                    data.GameBackGroundLineRight};
  };
  // The chapter names just a left line, which is used on the right as well.
  EXPECT_EQ(pictures(GoToScene::LevelRecord(1, EnumGameFeature::None)), (Pictures{"sand", "band", "line", "line"}));
  // Level 2 lies in the same chapter, but the hard set replaces all four pictures, not some of
  // them.
  EXPECT_EQ(pictures(GoToScene::LevelRecord(2, EnumGameFeature::None)),
            (Pictures{"bg_hard_level", "bg_hard_levelTb", "bg_hard_levelLine", "bg_hard_levelLine"}));
}

TEST_F(SceneRecords, AChangeFilesItsRecordAtOnceAndIsAnnouncedInALaterFrame) {
  ToGameSceneData level = GoToScene::LevelRecord(1, EnumGameFeature::None);
  level.difficulity = game::match3::SuperHard;
  GoToScene::ToGameScene(level);
  GoToScene::ToBrainGameScene(GoToScene::LevelRecord(2, EnumGameFeature::BrainTrain));
  ToChallengeGameSceneData challenge;
  challenge.SetLevelId("12_1_2");
  GoToScene::ToChallengeGameScene(challenge);
  ToLobbySceneData lobby;
  lobby.difficulity = 1;
  GoToScene::ToLobbyLevelScene(lobby);
  EXPECT_TRUE(changes_.empty());
  // The brain-training and challenge records are filed under the level scene too, each replacing the one before.
  EXPECT_EQ(Filed(EnumSceneName::GameScene)->LevelId(), "12_1_2");
  // The last change to this scene was the challenge one, so its type is found although two other
  // records were filed there before.
  EXPECT_EQ(Filed(EnumSceneName::GameScene)->GameType, TileGameType::Challenge);

  Step();
  // The announcements keep the order of the calls. Each carries the difficulty of its own record,
  // so the first still says SuperHard although that record has been replaced by now.
  EXPECT_THAT(changes_, ElementsAre(FieldsAre(EnumSceneName::GameScene, game::match3::SuperHard),
                                    FieldsAre(EnumSceneName::BrainGameScene, 0), FieldsAre(EnumSceneName::GameScene, 0),
                                    FieldsAre(EnumSceneName::LobbyHome, 1)));
}

// Only the challenge lobby reads that key, and it takes no record of this type.
TEST_F(SceneRecords, TheCardFlipLobbysRecordIsFiledUnderTheChallengeLobbysKey) {
  // Files a record of the right type first, to show that the card-flip one replaces it.
  GoToScene::ToChallengeLobbyScene({});
  ToFlopLobbySceneData flop;
  flop.SetLevelId("9");
  GoToScene::ToFlopLobbyScene(flop);
  EXPECT_EQ(Filed(EnumSceneName::LobbyChallenge)->LevelId(), "9");
  // A typed request gives null when the record filed there is of another type, so the caller has
  // to check for it.
  EXPECT_FALSE(SceneDataTunnel::Instance().PullData<ToChallengeLobbySceneData>(EnumSceneName::LobbyChallenge));
  EXPECT_FALSE(Filed(EnumSceneName::LobbyFlop));

  Step();
  // The announcement does name the card-flip lobby; only the filing uses the other key.
  EXPECT_THAT(changes_,
              ElementsAre(FieldsAre(EnumSceneName::LobbyChallenge, 0), FieldsAre(EnumSceneName::LobbyFlop, 0)));
}

}  // namespace
}  // namespace ZtGame
