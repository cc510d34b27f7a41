/*
 * Plays the levels in which three items must be freed to save a fish, in each of their modes, and
 * checks how wins, losses and the clock interact. Start deals a level, gathers its items and
 * records each game result as it is posted. The tests then free items directly instead of tapping
 * the tiles away, let time pass and look at the scene, the dialogs and the order of the results.
 * One test goes through the level table instead, and checks that its rows fit together.
 */
#include <gmock/gmock.h>

#include "engine/clips/skeleton.h"
#include "engine/templates/templates.h"
#include "framework/events/zt_event_center.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/zt_event_type.h"
#include "game/levelgen/game_scene_config_mgr.h"
#include "game/play/features/fish/fish_items.h"
#include "game/play/features/fish/save_fish_features.h"
#include "game/play/window/game_over_base.h"
#include "game/play/window/game_window.h"
#include "tests/support/board_fixture.h"

namespace tests {
namespace {

using namespace ZtGame;

constexpr int kKeyLevel = 8;
constexpr int kWaterLevel = 26;
constexpr int kBottleLevel = 37;

class SaveFishTest : public BoardFixture {
 protected:
  void Start(int level) {
    StartLevel(level);
    // Topmost first, since an item may lie on an earlier one.
    items.assign(Board().currentLevelTile.rbegin(), Board().currentLevelTile.rbegin() + 3);
    ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_GAME_GAMEOVER, Board(),
                                          [this](GameResult result) { results.push_back(result); });
  }

  static void Wait(float seconds) { Step(static_cast<int>(seconds * Time::kFramesPerSecond)); }
  // The time does not run until the first click, so a test that depends on the clock has to set
  // this itself.
  static void StartClock() { Board().bool_isFirstClick = true; }
  static Node& Scene(std::string_view name) { return *Board().gameWindow->tra_ExtendPart->FindDescendant(name); }
  static std::string Label(std::string_view name) { return Scene(name).Require<Text>().GetText(); }
  static std::string_view Mood() { return Scene("fishRig").Require<Skeleton>().CurrentClip(); }

  static void Uncover(TileItemHandle& item) {
    // The loop runs over a copy, because RemoveUpTileItem takes the number out of the very list
    // that is being read.
    for (const int number : std::vector(item.upTileList)) item.RemoveUpTileItem(number);
  }
  // No frame passes between the items, so the feature gets all three at once.
  void UncoverAll() {
    for (const auto& item : items) Uncover(*item);
  }

  TileList items;
  std::vector<GameResult> results;
};

class EveryFishModeTest : public SaveFishTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Modes, EveryFishModeTest, testing::Values(kKeyLevel, kWaterLevel, kBottleLevel));

TEST_P(EveryFishModeTest, ItemsAreBuriedAndDrawnBetweenTheirLayers) {
  Start(GetParam());
  for (const auto& item : items) {
    EXPECT_FALSE(item->IsLight());
    // The links have to agree in both directions, and the drawing order with them: a tile above
    // comes later among its siblings and is drawn over the item.
    for (const int number : item->upTileList) {
      const TileItemHandle& above = *Board().currentLevelTile.at(number);
      EXPECT_TRUE(above.IsHaveDownTile(item->tileNumber));
      EXPECT_GT(above.GetNode().SiblingIndex(), item->GetNode().SiblingIndex());
    }
    for (const int number : item->downTileList) {
      const TileItemHandle& below = *Board().currentLevelTile.at(number);
      EXPECT_THAT(below.upTileList, testing::Contains(item->tileNumber));
      EXPECT_LT(below.GetNode().SiblingIndex(), item->GetNode().SiblingIndex());
    }
  }
}

TEST_P(EveryFishModeTest, ItemsFreedTogetherBringOneFinaleEvenAfterALoss) {
  Start(GetParam());
  StartClock();
  Wait(2);
  UncoverAll();
  // The level is decided as soon as the last item is free, before any animation. The loss reported
  // next comes too late to stop the rescue, but is still posted, so the results are a failure
  // followed by a success.
  EXPECT_TRUE(Board().bool_isGameOver);
  Board().gameWindow->gameOverBase->GameFailed();

  int finales = 0;
  bool wasThanking = false;
  ASSERT_TRUE(RunUntil([&] {
    const bool isThanking = Find("thankyou") != nullptr;
    // Adds one only in the frame in which the thanks appear, so a finale that stays for many
    // frames counts once and a second one would be noticed.
    finales += isThanking && !wasThanking;
    wasThanking = isThanking;
    return Find("DialogGameSaveFishWin") != nullptr;
  }));
  // Leaves time for a second finale or a late dialog about the loss to turn up before the checks.
  Wait(6);
  EXPECT_EQ(finales, 1);
  EXPECT_THAT(results, testing::ElementsAre(GameResult::Failed, GameResult::Success));
  EXPECT_FALSE(Find("DialogGameFailAgain"));
  if (GetParam() == kBottleLevel) EXPECT_EQ(Label("fishBlood"), "1000");  // 20 x 3 x 2 x 5, and the big fish's 400.
}

TEST_F(SaveFishTest, ATapThatFillsTheBarAndFreesTheLastItemOnlyWins) {
  Start(kKeyLevel);
  const auto tapWithoutATriple = [] {
    const auto tile = std::ranges::find_if(Board().levelRemianTile, [](const Ref<TileItemHandle>& each) {
      // Faces that are already in the bar twice are passed over, as a third would clear and the
      // bar would never fill.
      return each->IsLight() && each->IsMatchable() &&
             std::ranges::count(Board().selectedTile, each->tileType, &TileItemHandle::tileType) < 2;
    });
    ASSERT_NE(tile, Board().levelRemianTile.end());
    (*tile)->ClickTile(false);
  };
  while (Board().SlotValidTileCount() < Board().SlotRealNumber()) ASSERT_NO_FATAL_FAILURE(tapWithoutATriple());
  // This happens in the same frame as the tap that filled the bar, so loss and win are due
  // together. Only the win may be posted.
  UncoverAll();
  ASSERT_TRUE(RunUntil([] { return Find("DialogGameSaveFishWin") != nullptr; }));
  EXPECT_THAT(results, testing::ElementsAre(GameResult::Success));
}

TEST_F(SaveFishTest, KeysFreedTogetherFlyToALockEach) {
  Start(kKeyLevel);
  UncoverAll();
  // The count falls to 0 when the last key has arrived, so the positions are final. Each key must
  // stand at a lock of its own, in the order of the items.
  ASSERT_TRUE(RunUntil([] { return Board().saveFishCount == 0; }));
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(items[i]->GetNode().WorldPosition().x, Scene(fmt::format("stick{}", i + 1)).WorldPosition().x, 0.01f);
  }
}

TEST_F(SaveFishTest, OilReachesTheNearestStandingBarAsTheTimeRunsOut) {
  Start(kKeyLevel);
  const auto gapTo = [](const char* stick) {
    // Half the oil's width leads from its middle to its front edge, so the gap is 0 when the oil
    // touches the bar.
    return Scene(stick).LocalPosition().x - Scene("oil").LocalPosition().x - Scene("oil").Size().x / 2;
  };
  StartClock();
  Wait(30);
  // Freeing the first item removes the first bar, which makes stick2 the nearest. The fish is not
  // in danger yet, so it does not call for help until the time gets short.
  Uncover(*items[0]);
  ASSERT_TRUE(RunUntil([] { return !Find("stick1"); }));
  EXPECT_FALSE(Find("help"));
  Wait(80);
  EXPECT_EQ(Mood(), "fish_attack");
  EXPECT_TRUE(Find("help"));
  EXPECT_TRUE(RunUntil([] { return Find("hit_0") != nullptr; }));

  ASSERT_TRUE(RunUntil([] { return Find("DialogGameFailAgain") != nullptr; }));
  // The oil must have come exactly as far as the bar that still stands when the time is up, not to
  // where the first one was.
  EXPECT_NEAR(gapTo("stick2"), 0, 1);
  EXPECT_EQ(Label("saveFishTime"), "0:00");
  EXPECT_EQ(Mood(), "fish_sad");
}

TEST_F(SaveFishTest, ALossCountsWhileAnUncoveredItemLiesOnTheBoard) {
  Start(kKeyLevel);
  // The lists are emptied directly, without RemoveUpTileItem, so the items lie open but have not
  // been freed. A loss at this moment must count.
  for (const auto& item : items) item->upTileList.clear();
  Board().gameWindow->gameOverBase->GameFailed();
  ASSERT_TRUE(RunUntil([] { return Find("DialogGameFailAgain") != nullptr; }));

  // Now the items are freed through the usual call, but after the loss, and this must not bring a
  // win on top.
  for (const auto& item : items) item->RemoveUpTileItem(0);
  Wait(10);
  EXPECT_THAT(results, testing::ElementsAre(GameResult::Failed)) << "a lost level stays lost";
}

TEST_F(SaveFishTest, ItemsLeftAloneOnTheBoardAreSentOneAfterTheOther) {
  Start(kWaterLevel);
  Uncover(*items[0]);
  // Only two covered items remain, and no tile could ever uncover them. They have to be sent
  // without a tap.
  Board().levelRemianTile = {items[1], items[2]};
  // One item was freed by hand and one was sent, so 3 - 2 = 1 is left to save, and it is still on
  // the board.
  ASSERT_TRUE(RunUntil([] { return Board().saveFishCount == 1; }));
  EXPECT_EQ(Board().levelRemianTile.size(), 1u);
  EXPECT_TRUE(RunUntil([&] { return !results.empty(); }));
  EXPECT_THAT(results, testing::ElementsAre(GameResult::Success));
}

TEST_F(SaveFishTest, TheWallCracksWithEachTenthOfTheTimeAndFallsBeforeTheFight) {
  Start(kBottleLevel);
  StartClock();
  // At 0.35 of the time three whole tenths have passed, which gives the fourth picture of the
  // wall.
  Wait(static_cast<float>(Board().int_gameTime) * 0.35f);
  EXPECT_EQ(Scene("Wall").Require<Image>().GetSprite(), ParseValue<const Sprite*>("BigFish2_Wall_004"));
  Board().gameWindow->gameOverBase->GameFailed();
  ASSERT_TRUE(RunUntil([] { return Find("fishFight") != nullptr; }));
  EXPECT_FALSE(Find("Wall"));
  // In this mode a loss leads to the fight first, so the dialog must not be there yet.
  EXPECT_FALSE(Find("DialogGameFailAgain"));
}

TEST_F(SaveFishTest, AMissingRowIsLoggedAndMakesNoFeature) {
  // The level before is a plain one without a row for the fish. Setting the feature by hand makes
  // the lookup fail, which must give null and a single error.
  StartLevel(kKeyLevel - 1);
  Board().gameData->GameFeature = EnumGameFeature::SaveFish;
  EXPECT_FALSE(MakeSaveFishFeature(*Board().gameData));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no save-the-fish row")));
}

TEST_F(SaveFishTest, EveryLevelHasThreeItemsTimeEnoughAndCardsThatFit) {
  constexpr int kSecondsForATile = 2;
  // A new player meets the plain game first.
  constexpr int kLastPlainLevel = 3;
  StartAt("home");
  const int unlockLevel = GameCommonConfigMgr::Instance().GameCommonConfig().SaveFishWinUnlockLevel;
  bool isFirst = true;
  for (const MapGameLevelConfig& level : GameMapDataManager::Instance().GetMapGameLevelConfig()) {
    // The table holds all kinds of levels, and only those that save a fish are checked.
    if (level.GameType != static_cast<int>(EnumGameFeature::SaveFish)) continue;
    SCOPED_TRACE(level.LevelId);
    EXPECT_GT(level.LevelId, kLastPlainLevel);
    // The first rescue already deals its cards.
    if (std::exchange(isFirst, false)) EXPECT_LE(unlockLevel, level.LevelId);
    for (const RewardItemCfg& reward : level.Rewards) {
      const GoodsConfig* goods = GoodsMgr::Instance().GetGoodsItemById(reward.GoodsId);
      ASSERT_TRUE(goods) << reward.GoodsId;
      EXPECT_GT(goods->GoodsRatio, 0) << "a card that the draw can never choose";
    }
    const SaveFishKeyConfig* row = GameSceneConfigMgr::Instance().GetSaveFishKeyConfig(level.SaveFishLevelId);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->FishPositionList.size(), 3u);
    // Bottles belong to mode 2, with a value for each of the three items; the other modes must
    // have none.
    EXPECT_EQ(row->BottleValueList.size(), row->SaveMode == 2 ? 3u : 0u);
    EXPECT_TRUE(ParseValue<const Sprite*>(fmt::format("SpecialLevel_Oil{}", row->BlockType)));
    const int tiles = LevelDealer::ReadLayout(TileGameType::Normal, row->FillId).level_parts(0).tiles_size();
    // A layout of 60 tiles, for example, needs a limit of at least 120 seconds.
    EXPECT_GE(level.LimitedTime, kSecondsForATile * tiles);
    EXPECT_THAT(level.Rewards, testing::SizeIs(testing::AnyOf(3, 4)));
  }
}

// The win dialog borrows the first figure of the scene, which must be the fish that was saved.
TEST_P(EveryFishModeTest, TheSavedFishIsTheScenesFirstFigure) {
  Start(GetParam());
  const auto* first = Board().gameWindow->tra_ExtendPart->GetInChildren<Skeleton>();
  ASSERT_TRUE(first);
  EXPECT_EQ(&first->GetNode(), &Scene("fishRig"));
}

TEST_F(SaveFishTest, AFigureTellsWhenItStrikes) {
  auto& figure = Instantiate("FishPrefab_6", World::Instance().Root()).Require<Skeleton>();
  std::vector<std::string> events;
  // The listener is connected before the first clip starts, so no event can be missed. The second
  // clip sends an event that has the clip's own name.
  figure.onEvent.Connect(figure, [&](const std::string& name) { events.push_back(name); });
  for (const char* clip : {"fish_attack", "petattack_eightpos"}) {
    figure.SetAnimation(clip, false);
    Wait(2);
  }
  EXPECT_THAT(events, testing::ElementsAre("hit_stick", "petattack_eightpos"));
}

}  // namespace
}  // namespace tests
