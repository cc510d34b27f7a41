/*
 * Plays levels through the real board, with taps, props and frames, and checks what the player
 * would see: the bar, the covered tiles, the props held and the effects. Most tests give a tile
 * the face they need just before tapping it, so they depend little on the deal, and take away
 * whatever is in their way. Animations run over several frames, so a test calls Settle before it
 * looks at a final state and leaves it out where the state in between matters. The gold tests add
 * a challenge level that pays a chosen reward.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "framework/events/zt_event_center.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/config/table_rows.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/result/challenge/challenge_entry.h"
#include "game/levelgen/game_scene_config_mgr.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/props/prop_rules.h"
#include "game/play/special/tile_item_handle_shell.h"
#include "game/play/special/tile_item_handle_squid.h"
#include "game/play/window/game_window.h"
#include "tests/support/board_fixture.h"

namespace ZtGame {
namespace {

using GoodsIDs::DiceId;
using GoodsIDs::GourGlassId;
using GoodsIDs::MagicWandId;

// The tests of special tiles take the first one that their level deals, so a level can only be
// swapped for another that holds the same kind.
constexpr int kPlainLevel = 10;
constexpr int kFoamLevel = 12;
constexpr int kSeaweedLevel = 69;
constexpr int kShellLevel = 32;
constexpr int kOctopusLevel = 82;
constexpr int kSquidLevel = 87;

class BoardPlay : public tests::BoardFixture {
 protected:
  // Looked up anew on each call, since every tap changes which tiles can be taken. With nothing to
  // tap, at() throws instead of handing out a bad reference.
  static TileItemHandle& Tappable() { return *tests::TappableTiles(Board()).at(0); }

  // Gives a free tile the face and taps it.
  static TileItemHandle& TapFace(int face) {
    TileItemHandle& tile = Tappable();
    // The face must be set before the tap, because it decides the slot. Changing faces can leave
    // the level with counts that are not multiples of three, so these boards are not meant to be
    // played to the end.
    tile.SetFillType(face);
    Tap(tile);
    return tile;
  }

  static void TapFaces(std::initializer_list<int> faces) {
    for (const int face : faces) TapFace(face);
  }

  // Tiles that are clearing are still in this list until they have gone, so the result depends on
  // whether the board has settled.
  static std::vector<int> Bar() { return FacesOf(Board().selectedTile); }

  // Takes tiles off the board as if they had been cleared.
  static void Remove(const TileList& tiles) {
    for (TileItemHandle* tile : tiles) {
      // The tile leaves the board's list and releases those beneath it, but never enters the bar.
      // Hiding its node lets later code tell it from the tiles still in play.
      Board().OnclickRemove(*tile);
      tile->TileOnClickBase();
      tile->GetNode().SetActive(false);
    }
  }
};

TEST_F(BoardPlay, ACoveredTileIsDimmedAndRefusesTapsUntilItIsUncovered) {
  StartLevel(kPlainLevel);
  TileItemHandle& covered = *Board().CoveredTiles().back();
  const Image& shade = covered.tra_tileRoot->At<Image>("shadow");
  EXPECT_EQ(shade.Alpha(), 1);
  // With the nodes above hidden, nothing else lies under the finger. The tile still has their
  // numbers in upTileList, and that alone must make it refuse the tap.
  for (const int above : covered.upTileList) Board().currentLevelTile[above]->GetNode().SetActive(false);
  Tap(covered);
  EXPECT_TRUE(Bar().empty());

  Remove(Board().FreeTiles());
  Settle();
  EXPECT_EQ(shade.Alpha(), 0);
  Tap(covered);
  EXPECT_EQ(Bar(), std::vector{covered.tileType});
}

TEST_F(BoardPlay, OnTheLargestBoardAPressAndATapAnswerInTheNextFrame) {
  StartPrepared([] { DevProgress::PrepareLevel(LargestLevel()); });
  TileItemHandle& tile = Tappable();
  // The position is read once, before the tile grows, so that press and release happen at the same
  // point.
  const Vec2 finger = tile.GetNode().ScreenPosition();
  Input::Instance().PushDown(finger);
  Step();
  EXPECT_GT(tile.tra_tileRoot->Scale().x, 1);

  Input::Instance().PushUp(finger);
  Step();
  ASSERT_EQ(tile.GetNode().Parent(), &Board().SlotAnchor(0));
  // The distance is taken to the place where a tile rests in its slot, which is not quite the
  // anchor's origin. It must shrink from one frame to the next, so the flight has begun at once.
  const auto wayLeft = [&] { return glm::distance(tile.GetNode().LocalPosition(), Vec2{0, 3.7f}); };
  const float afterOneFrame = wayLeft();
  Step();
  EXPECT_LT(wayLeft(), afterOneFrame);
}

TEST_F(BoardPlay, ATileLetGoWhileItGrowsShrinksOnlyOnceItHasGrown) {
  constexpr float kPressedScale = 1.6f;
  StartLevel(kPlainLevel);
  TileItemHandle& tile = Tappable();
  const auto scale = [&] { return tile.tra_tileRoot->Scale().x; };
  Input::Instance().PushDown(tile.GetNode().ScreenPosition());
  // Two frames are enough for the tile to start growing but not to finish.
  Step(2);
  // Sliding off before letting go takes nothing.
  Input::Instance().PushMove({0, 0});
  Input::Instance().PushUp({0, 0});
  // The peak has to be gathered frame by frame: after the half second the tile is back at 1, and
  // only the largest value shows that it reached its full 1.6 although the finger had already
  // gone.
  float largest = 0;
  for (int frame = 0; frame < Time::kFramesPerSecond / 2; ++frame) {
    Step();
    largest = std::max(largest, scale());
  }
  EXPECT_NEAR(largest, kPressedScale, 0.01f);
  EXPECT_EQ(scale(), 1);
  EXPECT_TRUE(Bar().empty());
  EXPECT_TRUE(tile.TileIsCanClick(false));
}

TEST_F(BoardPlay, TapsOnEveryFrameOverflowTheAnchorsAndStillClear) {
  StartLevel(kPlainLevel);
  // All ten tiles are in the bar at once, more than it has slots for. The 1s and 2s are already
  // clearing and do not count, so the valid tiles are 3, 3, 4, 5 and the level goes on.
  TapFaces({1, 2, 1, 3, 1, 2, 2, 4, 3, 5});
  EXPECT_EQ(Bar(), (std::vector{1, 1, 1, 2, 2, 2, 3, 3, 4, 5}));
  Settle();
  EXPECT_EQ(Bar(), (std::vector{3, 3, 4, 5}));
  EXPECT_FALSE(Board().bool_isGameOver);
}

TEST_F(BoardPlay, TheSeventhTileLosesUnlessItMakesATriple) {
  StartLevel(kPlainLevel);
  // The third 1 is the seventh tile but completes a triple, which leaves 2, 3, 4, 5. With 6 and 7
  // that makes six. The 8 then fills the seventh slot, and the 9 is refused, so the count stays at
  // 7.
  TapFaces({1, 1, 2, 3, 4, 5, 1, 6, 7});
  EXPECT_FALSE(Board().bool_isGameOver);
  TapFaces({8, 9});
  EXPECT_EQ(Board().SlotValidTileCount(), 7);
  Settle();
  EXPECT_EQ(Board().failedCount, 1);
}

TEST_F(BoardPlay, UndoTakesTheNewestTileBackAndCoversAgain) {
  StartLevel(kPlainLevel);
  // An undo with an empty bar has nothing to take back and must not cost a prop.
  const int held = Held(GourGlassId);
  UseProp(GourGlassId);
  EXPECT_EQ(Held(GourGlassId), held);

  TapFaces({1, 2});
  const std::vector<int> free = NumbersOf(Board().FreeTiles());
  // The second 1 is placed between the 1 and the 2, so the newest tile is not the last one in the
  // bar. Undo has to go by the order of the taps: taking the last would leave 1, 1.
  TapFace(1);
  UseProp(GourGlassId);
  EXPECT_EQ(Bar(), (std::vector{1, 2}));
  EXPECT_EQ(NumbersOf(Board().FreeTiles()), free);
  EXPECT_EQ(Held(GourGlassId), held - 1);
}

TEST_F(BoardPlay, TheWandFillsTheBarWithoutLosing) {
  StartLevel(kPlainLevel);
  const std::vector<int> faces = FacesHeld(FacesOf(Board().CoveredTiles()), 2, INT_MAX);
  for (int i = 0; i < 6; ++i) TapFace(faces.at(i));
  UseProp(MagicWandId);
  // Six tiles are one short of a full bar. The wand adds the two that one of them lacks, and this
  // triple clears although the bar was overfull for a moment: 6 + 2 - 3 = 5.
  EXPECT_EQ(Bar().size(), 5);
  EXPECT_FALSE(Board().bool_isGameOver);
}

TEST_F(BoardPlay, TheDiceIsKeptWhenNothingIsCovered) {
  StartLevel(kPlainLevel);
  // A shuffle trades faces between free and covered tiles. With none covered there is nothing to
  // trade, so the prop must not be spent.
  Remove(Board().CoveredTiles());
  const int held = Held(DiceId);
  UseProp(DiceId);
  EXPECT_EQ(Held(DiceId), held);
}

TEST_F(BoardPlay, ThreeInOneOpensTheEighthSlotUntilATripleNeedsIt) {
  StartLevel(kPlainLevel);
  const Node& bar = *Board().gameWindow->tra_BottomPos;
  const int plusOne = EnumTileType::ThreeInOne.Min;
  // Three plusOne tiles clear and open a slot. Left are 1, 1, 2, 3 and then 4, 5, 6, seven tiles
  // that would have lost the level with seven slots.
  TapFaces({1, 1, 2, 3, plusOne, plusOne, plusOne, 4, 5, 6});
  Settle();
  EXPECT_FALSE(Board().bool_isGameOver);
  // A slot is 87 wide: eight take 696 and seven take 609. The last 1 fills the eighth place, its
  // triple clears, and the bar goes back to seven slots and to the middle.
  EXPECT_EQ(bar.Size().x, 696);
  TapFace(1);
  Settle();
  EXPECT_EQ(Bar().size(), 5);
  EXPECT_EQ(bar.Size().x, 609);
  EXPECT_EQ(bar.AnchoredPosition().x, 0);
}

TEST_F(BoardPlay, FoamBurstsWhenItsTileComesFree) {
  StartLevel(kFoamLevel);
  // The deal names foam tiles by their index in currentLevelTile, which keeps all tiles of the
  // level.
  TileItemHandle& tile = *Board().currentLevelTile[Board().deal.foam.at(0)];
  ASSERT_TRUE(tile.FindOverlay<HandleTileFoam>());
  while (!tile.IsLight()) Remove(Board().FreeTiles());
  EXPECT_FALSE(tile.FindOverlay<HandleTileFoam>());
  EXPECT_TRUE(Find("FoamBroken"));
}

TEST_F(BoardPlay, ClosedSeaweedRefusesATapAndOpensWithAnotherOrWhenNothingElseIsLeft) {
  StartLevel(kSeaweedLevel);
  TileItemHandle& tile = *Special().seaweedList.at(0);
  while (!tile.IsLight()) Remove(Board().FreeTiles());
  // Remove has only hidden the other seaweed tiles. They are dropped from the list so that it
  // holds just those still on the board.
  std::erase_if(Special().seaweedList, [](auto other) { return !other->GetNode().IsActiveSelf(); });
  HandleTileSeaweed& seaweed = *tile.FindOverlay<HandleTileSeaweed>();
  seaweed.InitRigState(false);
  Tap(tile);
  EXPECT_TRUE(Bar().empty());
  Tap(Tappable());
  EXPECT_TRUE(seaweed.IsCanClick());

  // Closed once more and left as the last tile, the seaweed has no other tap to open it. It has to
  // open by itself within a frame, and the bar then holds this tile and the one tapped before.
  seaweed.InitRigState(false);
  Remove(TilesWhere(Board().levelRemianTile, [&](const auto& other) { return &other != &tile; }));
  Step();
  Tap(tile);
  EXPECT_EQ(Bar().size(), 2);
}

TEST_F(BoardPlay, AShellLetsItsTilesOutOneAtATimeAndThenBreaks) {
  StartLevel(kShellLevel);
  TileItemHandleShell& shell = *Special().shellItemList.at(0);
  Special().shellItemList = {shell};
  // The first tap needs a tile besides the shell, and one that does not overlap it, so that it
  // neither covers the shell nor stands in the way of what comes out.
  TileItemHandle& other = *TilesWhere(Board().FreeTiles(), [&](auto& tile) { return !shell.Overlaps(tile); }).at(0);
  Remove(TilesWhere(Board().levelRemianTile, [&](const auto& tile) { return &tile != &shell && &tile != &other; }));

  for (int left = shell.ShellTileCount() - 1; left >= 0; --left) {
    Tap(Tappable());
    Settle();
    EXPECT_EQ(shell.ShellTileCount(), left);
    EXPECT_EQ(Tappable().relativePos, shell.relativePos - LayoutPoint(0, kTileSpan));
    // While the shell holds tiles, the board has the shell and the one it has just let out. After
    // the last one the shell is gone and only that tile remains.
    EXPECT_EQ(Board().levelRemianTile.size(), left > 0 ? 2 : 1);
  }
}

TEST_F(BoardPlay, TheWandTakesFromShellsButIsKeptWhenOnlyShellsAreLeft) {
  StartLevel(kShellLevel);
  TileItemHandle& last = Tappable();
  Remove(TilesWhere(Board().levelRemianTile, [&](const auto& tile) { return tile.IsMatchable() && &tile != &last; }));
  // The bar is empty, so the wand needs three of a face. One lies on the board, and the shells are
  // filled with the same face to supply the other two.
  std::ranges::fill(Special().shellTypeList, last.tileType);
  const size_t hidden = Special().shellTypeList.size();
  UseProp(MagicWandId);
  EXPECT_FALSE(last.GetNode().IsActiveSelf());
  EXPECT_LE(Special().shellTypeList.size(), hidden - 2);

  Remove(TilesWhere(Board().levelRemianTile, &TileItemHandle::IsMatchable));
  ASSERT_FALSE(Board().levelRemianTile.empty());
  const int held = Held(MagicWandId);
  UseProp(MagicWandId);
  EXPECT_EQ(Held(MagicWandId), held);
}

TEST_F(BoardPlay, OctopusTilesTradeTheirFacesAfterATap) {
  StartLevel(kOctopusLevel);
  const TileList octopuses =
      TilesWhere(Board().CoveredTiles(), [](const auto& tile) { return EnumTileType::Octopus.IsIn(tile.tileType); });
  // The tiles stay the same and only their faces are compared, in a fixed order, so a trade shows
  // even if the faces as a whole have not changed.
  const std::vector<int> before = FacesOf(octopuses);
  Tap(Tappable());
  EXPECT_NE(FacesOf(octopuses), before);
}

TEST_F(BoardPlay, ASquidGuardsItsTileJumpsAfterATapAndLeavesWhenTilesRunShort) {
  StartLevel(kSquidLevel);
  // A Ref becomes empty when its object is destroyed, which is how the end of this test sees that
  // the squid has left.
  const Ref<TileItemHandleSquid> squid = Special().squidItemList.at(0);
  TileItemHandle& seat = *Board().currentLevelTile[squid->downTileNumber];
  Tap(seat);
  EXPECT_TRUE(Bar().empty());
  Tap(Tappable());
  Settle();
  const TileItemHandle& next = *Board().currentLevelTile[squid->downTileNumber];
  EXPECT_NE(&next, &seat);
  EXPECT_EQ(squid->GetNode().LocalPosition(), next.showPos);

  Remove(TilesWhere(Board().levelRemianTile, [](const auto& tile) { return !Special().IsUnderSquid(tile); }));
  Settle();
  EXPECT_FALSE(squid);
}

TEST_F(BoardPlay, ALevelWithoutARowIsReportedAndCanBeLeft) {
  const auto prepare = [] {
    ToGameSceneData level;
    // No row exists for this id. The scene must report that once and still run, so that its
    // settings button answers and the player can get out.
    level.SetLevelId("9999");
    SceneDataTunnel::Instance().PushData(level);
  };
  DevScreens::Instance().Add({.Name = "missing", .Scene = EnumSceneName::GameScene, .Prepare = prepare});
  StartAt("missing");
  Settle();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Level 9999 cannot be built")));
  Tap(*Find("Button_Set"));
  EXPECT_TRUE(Find("imgContactUs"));
}

// Code scales each effect by a factor of its own, and the template makes up for it.
TEST_F(BoardPlay, EffectsAreDrawnAtTheSizeTheyAreMadeForAlsoWhenTheirPoolHandsThemOutAgain) {
  using Play = void (*)(GameEffectManager&, Node&);
  struct Case {
    std::string_view name;
    Play play;
    float drawn;  // against the node at which it plays
  };
  const Case cases[] = {
      {"tileBroken", [](GameEffectManager& effects, Node& at) { effects.PlayTileBroken(at); }, 1},
      {"GoldBroken", [](GameEffectManager& effects, Node& at) { effects.PlayGoldBroken(at, 0); }, 1},
      {"GoldTrails", [](GameEffectManager& effects, Node& at) { effects.PlayGoldTrails(at); }, 1},
      {"GoldClick", [](GameEffectManager& effects, Node& at) { effects.PlayGoldClick(at); }, 1},
      {"GoldCollect", [](GameEffectManager& effects, Node& at) { effects.PlayGoldCollect(at); }, 1},
      {"shellBroken", [](GameEffectManager& effects, Node& at) { effects.PlayShellBroken(at, {0, 0}); }, 1},
      {"FoamBroken", [](GameEffectManager& effects, Node& at) { effects.PlayFoamBroken(at); }, 1},
      {"WaterGrassBroken", [](GameEffectManager& effects, Node& at) { effects.PlaySeaweekBroken(at); }, 1},
      {"PetEffectPlus1", [](GameEffectManager& effects, Node& at) { effects.PlayEightEffect(at, {0, 0}); }, 0.8f},
  };
  StartLevel(kPlainLevel);
  Node& tile = Tappable().GetNode();
  // The second round gets its effects from the pool. A factor applied on top of the scale left
  // from the first round would show only there.
  for (const int round : {1, 2}) {
    for (const Case& effect : cases) {
      effect.play(GameEffectManager::Instance(), tile);
      const Node& particles = Find(effect.name)->GetInChildren<ParticleSystem>()->GetNode();
      // Dividing by the tile's scale takes out the size of the board, which differs between
      // levels.
      EXPECT_NEAR(particles.WorldScale().x / tile.WorldScale().x, effect.drawn, 1e-4f)
          << effect.name << " in round " << round;
    }
    // Every effect has hidden itself by then, and waits in its pool.
    StepSeconds(2);
  }
}

// Adds levels in which tiles carry gold. StartGoldLevel finds one by its first reward, and
// CollectAll then plays it until that reward is paid.
class GoldPlay : public BoardPlay {
 protected:
  // Starts the first challenge level whose gold earns these goods.
  void StartGoldLevel(int goodsId) {
    StartPrepared([goodsId] {
      DevProgress::SkipToLevel(kShellLevel);
      const auto rows = TableRows<ChallengeGameLevelConfig>("challenge_gamelevel");
      const auto row = std::ranges::find_if(rows, [&](const ChallengeGameLevelConfig& level) {
        // Levels without a collect event give null here and are passed over. A caller has to ask
        // for goods that some level pays, since the row found is used directly.
        const GameCollectEvent* gold = GameSceneConfigMgr::Instance().GetCollectEvent(level.CollectEvent);
        return gold &&
               GameCommonConfigMgr::Instance().GetRewardInfoById(gold->Rewards[0].RewardId)->at(0).GoodsId == goodsId;
      });
      SceneDataTunnel::Instance().PushData(ChallengeSceneData(row->LevelId));
    });
  }

  // Taps gold tiles, all of one face, until the reward is earned.
  static void CollectAll() {
    // The number of tiles is fixed before the first tap. Setting the gold to its last step makes
    // each tap collect one, and since all get the face 1, every third tap clears the bar.
    for (int left = Special().int_collectAllCount - Special().int_collectCount; left > 0; --left) {
      while (tests::TappableTiles(Board()).empty()) Step();
      Tappable().goldStepCount = 1;
      TapFace(1);
      Settle();
    }
    Settle();
  }
};

TEST_F(GoldPlay, FreeGoldCrumblesWithTapsAndEnoughOfItPaysOnce) {
  StartGoldLevel(MagicWandId);
  // The tap takes the first tappable tile, so the last free one stays on the board and can be
  // watched. Only free tiles lose a step: 2 becomes 1, while the covered tile keeps its 2.
  TileItemHandle& free = *Board().FreeTiles().back();
  TileItemHandle& covered = *Board().CoveredTiles().front();
  free.goldStepCount = covered.goldStepCount = 2;
  TapFace(1);
  EXPECT_EQ(free.goldStepCount, 1);
  EXPECT_EQ(covered.goldStepCount, 2);

  const int held = Held(MagicWandId);
  CollectAll();
  EXPECT_EQ(Held(MagicWandId), held + 1);
  EXPECT_EQ(Find("3002/UnLockRoot/unFree/number")->Require<Text>().GetText(), std::to_string(held + 1));
  EXPECT_EQ(covered.goldStepCount, 0);

  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_RESTART);
  const Ref<TileItemManager> old = Board();
  // The old board must be gone before the new one is asked for; otherwise the check could still
  // read the level just left. The new board carries no gold, so the reward cannot be earned again.
  ASSERT_TRUE(RunUntil([&] { return !old && tests::CurrentBoard(); }));
  EXPECT_FALSE(Special().gameCollectEvent);
}

TEST_F(GoldPlay, CollectedGoldFliesAsTheTileShowedIt) {
  StartGoldLevel(MagicWandId);
  TileItemHandle& tile = Tappable();
  tile.goldStepCount = 2;
  tile.UpdateGold(true);
  const std::string shown = tile.image_gold->GetSprite()->name;
  // The name is made of the steps the gold starts with and those left, so this sprite differs from
  // that of whole gold.
  ASSERT_EQ(shown, fmt::format("battle_icon_gold_{}_2", Special().gameCollectEvent->StepCount));
  const Node& shownGold = tile.image_gold->GetNode();
  const Vec2 shownScale = shownGold.WorldScale();
  ASSERT_NE(shownScale.x, 1) << "a board at its own size shows no difference";
  Tap(tile);

  const Node* flying = Board().tra_clickPar->Find("gold");
  ASSERT_TRUE(flying);
  EXPECT_EQ(flying->Require<Image>().GetSprite()->name, shown);
  // It has only just started to shrink.
  EXPECT_NEAR(flying->WorldScale().x, shownScale.x, 0.02f);
  EXPECT_EQ(flying->Size(), shownGold.Size());
}

TEST_F(GoldPlay, GoldForMoreTilesThanTheBoardOffersGildsEveryTileThatCanCarryIt) {
  StartGoldLevel(MagicWandId);
  // More than any board offers, so the choice of tiles has to stop when the candidates run out
  // instead of waiting for the full count.
  Special().gameCollectEvent->Count = 1000;
  Special().HandleCreateGoldTile();
  for (const TileItemHandle* tile : Board().levelRemianTile) {
    if (tile->IsMatchable() && !tile->FindOverlay<HandleTileSeaweed>()) EXPECT_GT(tile->goldStepCount, 0);
  }
}

TEST_F(GoldPlay, ASlotRewardOpensTheEighthSlot) {
  StartGoldLevel(GoodsIDs::AddSlot);
  // The reward must open the slot in the rules and also widen the bar to 8 x 87 = 696.
  CollectAll();
  EXPECT_EQ(Board().SlotRealNumber(), 8);
  EXPECT_EQ(Board().gameWindow->tra_BottomPos->Size().x, 696);
}

}  // namespace
}  // namespace ZtGame
