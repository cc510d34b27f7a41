/*
 * Plays levels through the dealer and checks the boards, seeds and events that come out. Most
 * cases first set up the player's state, with Reach, stored preferences or a replaced table, and
 * then call Play, which itself changes that state, so the order of plays within a case matters.
 * Expected seeds are mostly read from the same tables the dealer uses. The last two cases leave
 * the dealer aside and check the layout converter and the names of face sprites.
 */
#include "game/levelgen/level_dealer.h"

#include <gmock/gmock.h>

#include <map>

#include "framework/storage/local_pref_keys.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/ids/ranges.h"
#include "game/levelgen/game_scene_config_mgr.h"
#include "game/levelgen/handle_tile_level_data.h"
#include "game/levelgen/level_seed_manager.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "platform/files.h"
#include "tests/support/fill_fixture.h"
#include "tests/support/level_support.h"
#include "tests/support/recording_analytics.h"
#include "tools/levels/level_content.h"

namespace ZtGame {
namespace {

using namespace testing;

constexpr int kClassicLevel = 49;
constexpr int kSeaweedLevel = 24;

class LevelDealerTest : public tests::FillFixture {
 protected:
  // Play reads this preference and writes it back, so a case sets it before playing and reads it
  // after.
  static void SetWinLoseValue(int value) { LocalPrefsHelper::SetInt(LocalPrefKeys::KEY_GAME_WINLOSE_VALUE, value); }
  static int WinLoseValue() { return LocalPrefsHelper::GetInt(LocalPrefKeys::KEY_GAME_WINLOSE_VALUE); }
  // Looks the seed up through the level's fill id and a target win rate, so expectations follow
  // the shipped tables instead of fixed numbers.
  static int SeedFor(int level, float winRate) {
    return GameSceneConfigMgr::Instance().GetSeedBaseInfo(Row(level).FillId, winRate).Seed;
  }
};

// The faces renamed in the order of their first tile, so that boards compare whatever faces were picked.
std::vector<size_t> Pattern(const Position& position, int tiles) {
  std::map<int, size_t> names;
  std::vector<size_t> pattern;
  // emplace keeps an existing entry and returns it, so a repeated face gets its first number
  // again: faces 7, 3, 7 become 0, 1, 0.
  for (int i = 0; i < tiles; ++i) pattern.push_back(names.emplace(position.tiles[i].face, names.size()).first->second);
  return pattern;
}

// Rebuilds each classic or challenge board with the level tool from the seed the game reports,
// then compares tiles and seaweed. A mismatch means that the game deals a board other than the one
// the tool worked on.
TEST_F(LevelDealerTest, EveryLevelIsDealtAsTheSolverProvedIt) {
  const LevelContent content(tests::ShippedContent());
  std::set<EnumFillType> fills;
  for (const MapGameLevelConfig& level : content.levels) {
    SCOPED_TRACE(level.LevelId);
    const Deal deal = Play(level.LevelId);
    ASSERT_THAT(deal.faces, Not(Contains(kNoFace)));
    // insert returns the element whether or not it was new, so this also gives the fill type on a
    // repeat.
    const EnumFillType fill = *fills.insert(FillIdRange::WhichLevel(level.FillId)).first;
    // These two types have no proved board to compare with here; they are checked only for tiles
    // without a face, and still count towards the four types below.
    if (fill == EnumFillType::Explore || fill == EnumFillType::Triple) continue;
    // The classic board needs just the seed and kinds of the deal. The challenge board also needs
    // the difficulty, which is taken from what the last Play left in the dealer.
    const Position proved = fill == EnumFillType::Normal
                                ? content.ClassicBoard(level, deal.seed, deal.kinds, 0)
                                : content.ChallengeBoard(level, deal.seed, dealer.handleTileFillData.float_partDiff, 0);
    const PTilePart stage = Stage(level.LevelId);
    ASSERT_EQ(Pattern(StartPosition(stage, deal), stage.tiles_size()), Pattern(proved, stage.tiles_size()));
    ASSERT_EQ(deal.seaweed, proved.seaweed);
  }
  // Guards the loop: if the shipped levels lost a fill type, the comparisons above would pass
  // without having covered it.
  EXPECT_EQ(fills.size(), 4u);
}

TEST_F(LevelDealerTest, TheTutorialPointsAtThreeFreeTilesOfOneFaceInARow) {
  const Deal deal = Play(1);
  const PTilePart stage = Stage(1);
  const std::vector<int>& tiles = GameSceneConfigMgr::Instance().LevelConstHandle(Row(1).FillId)->HandleTileList;
  ASSERT_EQ(tiles.size(), 3u);
  for (const int tile : tiles) {
    EXPECT_EQ(deal.faces[tile], deal.faces[tiles[0]]);
    EXPECT_EQ(stage.tiles(tile).pos().y(), stage.tiles(tiles[0]).pos().y());
    // Order 0 means that no tile lies on top, so the player can take it at once.
    EXPECT_EQ(stage.tiles(tile).order(), 0);
  }
}

TEST_F(LevelDealerTest, AStreakHardensTheFrontierAndFailuresEaseItAgain) {
  Reach(kClassicLevel);
  // A value of 31 selects the seed for a win rate of 0.06, and the play itself lowers the value to
  // 29.
  SetWinLoseValue(31);
  const Deal hardest = Play(kClassicLevel);
  EXPECT_EQ(hardest.seed, SeedFor(kClassicLevel, 0.06f));
  EXPECT_EQ(WinLoseValue(), 29);

  // Each further play takes off more: 29 falls to 25, then 16, then 0, in steps of 4, 9 and 16.
  for (const int eased : {25, 16, 0}) {
    Play(kClassicLevel);
    EXPECT_EQ(WinLoseValue(), eased);
  }
  EXPECT_EQ(dealer.handleTileFillDataNew.currRandomSeed, SeedFor(kClassicLevel, 0.95f));
  EXPECT_NE(dealer.handleTileFillDataNew.currRandomSeed, hardest.seed);

  Reach(kClassicLevel + 1);
  // Once the next level is reached, a replay gives the first, hardest deal again and not the last
  // eased one.
  EXPECT_EQ(Play(kClassicLevel), hardest);
}

TEST_F(LevelDealerTest, ASpecialLevelIsHighOnAStreakAndLowFromTheThirdTry) {
  WriteTable("map_gamelevel_br", "[]");
  Reach(kSeaweedLevel);
  LocalPrefsHelper::SetInt(LocalPrefKeys::KEY_GAME_WINSTREAK, 9);
  EXPECT_EQ(Play(kSeaweedLevel).seed, Row(kSeaweedLevel).HighSeed);
  LocalPrefsHelper::SetInt(LocalPrefKeys::KEY_GAME_WINSTREAK, 0);
  // The second play has no streak and still gets the high seed; only the third turns to the low
  // one. The three plays therefore have to stay in this order.
  EXPECT_EQ(Play(kSeaweedLevel).seed, Row(kSeaweedLevel).HighSeed);
  EXPECT_EQ(Play(kSeaweedLevel).seed, Row(kSeaweedLevel).LowSeed);
}

TEST_F(LevelDealerTest, AChallengeLevelTakesItsRowsSeedAndCachesNothing) {
  WriteTable("challenge_gamelevel", R"([{"LevelId": "1_1_1", "LowSeed": 5, "LowDiff": 0.5, "Events": [2101, 42]}])");
  const PTileMap layout = LevelDealer::ReadLayout(TileGameType::Challenge, 10000);
  // Calls Fill directly with a text level id, so the seed 5 has to come from the row written
  // above.
  const Deal deal = dealer.Fill(layout.level_parts(0), {TileGameType::Challenge, "1_1_1", 10000});
  EXPECT_EQ(deal.seed, 5);
  EXPECT_EQ(deal.squids.size(), 1u);
  EXPECT_THAT(LevelSeedManager::Instance().Cache().levelseed(), IsEmpty());
}

TEST_F(LevelDealerTest, TheRemoteSettingChoosesTheNewFillTableAndIsReported) {
  WriteTable("map_gamelevel_new", R"([{"LevelId": 24, "LevelDefault": {"FillId": 49, "DiffLevel": 2}}])");
  EXPECT_EQ(Play(kSeaweedLevel).seed, GameSceneConfigMgr::Instance().GetSeedBaseInfo(49, 2)->Seed);

  SetFillSource(3);
  auto& analytics = tests::RecordingAnalytics::Install();
  LogEventHelper::SetInited();
  LogEventHelper::PushCachedEvent();
  // Discards what was sent so far, cached events included, so that the list below holds the events
  // of the next play alone.
  analytics.Take();
  EXPECT_EQ(Play(kSeaweedLevel).seed, Row(kSeaweedLevel).LowSeed);
  EXPECT_THAT(analytics.Take(), ElementsAre("checknet_web", "ai_response_level_no_use", "checknet_ai_web"));
}

TEST_F(LevelDealerTest, MissingRowsStillGiveABoardOrAnError) {
  WriteTable("diff_curve_line", "[]");
  const Deal deal = Play(kClassicLevel);
  // With no curve rows left, the deal falls back on seed 10 and 6 kinds instead of failing.
  EXPECT_EQ(std::pair(deal.seed, deal.kinds), std::pair(10, 6));

  // Levels 301 and 300 share the stage and the fill id 95000. The first must leave an error that
  // mentions tt_list; the second must still put a face on each tile.
  dealer.Fill(tests::Pyramid(), {.levelId = "301", .fillId = 95000});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tt_list")));
  EXPECT_THAT(dealer.Fill(tests::Pyramid(), {.levelId = "300", .fillId = 95000}).faces, Not(Contains(kNoFace)));
  EXPECT_THROW(LevelDealer::ReadLayout(TileGameType::Normal, 777777), ContentError);
}

TEST_F(LevelDealerTest, TheConverterInTheGameWritesTheShippedLayout) {
  // Compares serialized bytes, so a difference in any written field of the layout shows up.
  EXPECT_EQ(platform::ReadFile(HandleTileLevelData::HandleTileInfo(7)),
            ProtoTool::ReadData<PTileMap>(7, kMapLayoutFolder).SerializeAsString());
}

TEST_F(LevelDealerTest, NamesTheSpritesOfFaces) {
  const TileFillGoodsMgr& faces = TileFillGoodsMgr::Instance();
  EXPECT_EQ(faces.GetFillIconName(1), "battle_icon_" + faces.GetTileConfigs()[0].Number);
  EXPECT_EQ(faces.GetFillIconName(999), "battle_icon_n_t001");
  EXPECT_EQ(faces.GetFillIconName(1005), "battle_icon_s_t1005");
  // An id outside the known ranges gives an empty name, not an error, so callers have to expect
  // one.
  EXPECT_EQ(faces.GetFillIconName(3000), "");
  EXPECT_EQ(faces.GetFillIconBackGroundName(1), "battle_icon_tile");
  EXPECT_EQ(faces.GetFillIconBackGroundName(1100), "");
}

}  // namespace
}  // namespace ZtGame
