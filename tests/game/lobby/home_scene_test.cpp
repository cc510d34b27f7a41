/*
 * Exercises separate parts of the lobby: the egg icon, the swimming pet and its meals, the dragged
 * pages and the reused card block. The pet tests change the pet data first and then post the
 * update event, through which the scene already on screen learns of it. The page and card tests
 * put their component into the scene and drive it directly.
 */
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "framework/events/zt_event_center.h"
#include "game/app/dev_progress.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/pets/pet_records.h"
#include "game/data/zt_event_type.h"
#include "game/lobby/cards/card_list_view_item.h"
#include "game/lobby/home/lobby_page.h"
#include "game/lobby/icons/pet_icons.h"
#include "tests/support/board_fixture.h"

namespace ZtGame {
namespace {

using HomeScene = tests::BoardFixture;

TEST_F(HomeScene, HidesTheHatchingIconWithoutAnEgg) {
  StartAt("home");
  Node& icon = Instantiate("ActivityIconPrefab", Scene());
  icon.Add<PetEggIconInHatching>();
  Step();
  EXPECT_FALSE(icon.IsActiveSelf());
}

TEST_F(HomeScene, LetsALaterBattlePetSwimTurnAndAskForFood) {
  StartAt("home");
  // The holder is there before any pet is, so this reference can be taken now and used once the
  // pet has come.
  const Node& holder = *Find("SwimmingPet/holder");
  Step();
  EXPECT_FALSE(Find("swimingPet"));
  DevProgress::HatchPet();
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_PET_DATA_UPDATE);
  ASSERT_TRUE(RunUntil([] { return Find("swimingPet/fishtalk"); }));

  // A turn of 180 about y means that the pet is heading back. It is caught while still 100 beyond
  // the right edge; two frames later it has to be moving left.
  ASSERT_TRUE(RunUntil([] { return Find("swimingPet")->Rotation().y == 180; }));
  EXPECT_EQ(holder.ScreenPosition().x, kDesignSize.x + 100);
  Step(2);
  EXPECT_LT(holder.ScreenPosition().x, kDesignSize.x + 100);
}

TEST_F(HomeScene, FeedingTheSwimmingPetStopsAtTheLastBoxOfTheDay) {
  StartAt("home");
  DevProgress::HatchPet();
  PetDataManager& pets = PetDataManager::Instance();
  const int petId = pets.GetBattlePetId();
  const PetItemConfig& row = *PetRecords::RowOfPet(petId);
  PPetItemData& record = *PetRecords::RecordOfPet(petId);
  // One meal short of a box, and one box short of the day's limit, so the first meal brings the
  // last box.
  record.set_loveenergy(row.TreasureBoxNeedLove - 10);
  record.set_currentclaimcount(row.TreasureBoxMaxClaimCount - 1);
  // Whichever food it wishes for.
  for (const int food : {9001, 9002, 9003}) pets.GotFood(food, 5);
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_PET_DATA_UPDATE);
  const Node& holder = *Find("SwimmingPet/holder");
  // It comes in from beyond the left edge.
  ASSERT_TRUE(RunUntil([&holder] { return holder.ScreenPosition().x > kDesignSize.x / 2; }));

  Tap(holder);
  ASSERT_TRUE(RunUntil([] { return Find("DialogFeedPet/Canvas/Dialog/btnFeed"); }));
  // Taps once and gives the love energy found 0.3 seconds later.
  const auto meal = [this, &pets, petId] {
    Tap(*Find("btnFeed"));
    driver.Wait(0.3f);
    return pets.GetPetLoveEnergy(petId);
  };
  const int afterTheLastBox = meal();
  // The box takes its price out of the energy, so the pet has less than before the meal. With a
  // need of 100, a meal worth 20 lifts 90 to 110 and the box leaves 10.
  EXPECT_LT(afterTheLastBox, row.TreasureBoxNeedLove - 10);
  EXPECT_EQ(pets.GetPetTreasureData(petId)->CurrentClaimCount, row.TreasureBoxMaxClaimCount);
  // Further taps only tell how long it is until the next box.
  EXPECT_EQ(meal(), afterTheLastBox);
  EXPECT_EQ(pets.GetPetTreasureData(petId)->CurrentClaimCount, row.TreasureBoxMaxClaimCount);
  EXPECT_TRUE(Find("TextTipWithArrow"));
}

TEST_F(HomeScene, PagesFollowADragAndGlideToRest) {
  auto& page = InstantiateText(R"(<node anchor="stretch"><node name="Page" anchor="stretch"/></node>)", Scene())
                   .Add<LobbyCollectionPage>();
  Step();
  page.OnDrag(10);
  // Both drags count, with the sign turned: -(10 - 4) = -6.
  page.OnDrag(-4);
  EXPECT_EQ(page.PositionX(), -6);
  // The argument is the position to rest at, not a further distance. The glide must end on it
  // exactly within 0.35 seconds.
  page.OnEndDrag(-720);
  StepSeconds(0.35f);
  EXPECT_EQ(page.PositionX(), -720);
}

TEST_F(HomeScene, AReusedThemeBlockShowsOnlyTheCardsOfItsNewTheme) {
  auto& block = Instantiate("CardTheme_4", Scene()).Add<CardListViewItem>();
  const CollectionCardData won{.CardId = 10001, .IsNew = true, .IsCollected = true};
  block.SetData({.CardDatas = std::vector(13, won), .ThemeId = "reef"}, 12);
  EXPECT_EQ(Find("Image/text")->Require<Text>().GetText(), "13/13");
  EXPECT_TRUE(Find("card12/newFlag"));

  // Fewer cards, neither new nor collected: the extra cards, the flags and the text of the first
  // filling must be gone.
  block.SetData({.CardDatas = std::vector(10, CollectionCardData{.CardId = 10001}), .ThemeId = "reef"}, 12);
  EXPECT_TRUE(Find("card10"));
  EXPECT_FALSE(Find("card11") || Find("newFlag") || Find("card1/text"));
}

}  // namespace

}  // namespace ZtGame
