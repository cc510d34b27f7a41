#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "framework/events/zt_event_center.h"
#include "game/app/dev_progress.h"
#include "game/data/zt_event_type.h"
#include "game/lobby/cards/card_list_view_item.h"
#include "game/lobby/home/lobby_page.h"
#include "game/lobby/icons/pet_icons.h"
#include "tests/support/game_fixture.h"

namespace ZtGame {
namespace {

using HomeScene = tests::GameFixture;

TEST_F(HomeScene, HidesTheHatchingIconWithoutAnEgg) {
  StartAt("home");
  Node& icon = Instantiate("ActivityIconPrefab", Scene());
  icon.Add<PetEggIconInHatching>();
  Step();
  EXPECT_FALSE(icon.IsActiveSelf());
}

TEST_F(HomeScene, LetsALaterBattlePetSwimTurnAndAskForFood) {
  StartAt("home");
  const Node& holder = Instantiate("SwimmingPet", Scene()).At("holder");
  Step();
  EXPECT_FALSE(Find("swimingPet"));
  DevProgress::HatchPet();
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_PET_DATA_UPDATE);
  ASSERT_TRUE(RunUntil([] { return Find("swimingPet/fishtalk"); }));

  ASSERT_TRUE(RunUntil([] { return Find("swimingPet")->Rotation().y == 180; }));
  EXPECT_EQ(holder.ScreenPosition().x, kDesignSize.x + 100);
  Step(2);
  EXPECT_LT(holder.ScreenPosition().x, kDesignSize.x + 100);
}

TEST_F(HomeScene, PagesFollowADragAndGlideToRest) {
  auto& page = InstantiateText(R"(<node anchor="stretch"><node name="Page" anchor="stretch"/></node>)", Scene())
                   .Add<LobbyCollectionPage>();
  Step();
  page.OnDrag(10);
  page.OnDrag(-4);
  EXPECT_EQ(page.PositionX(), -6);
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

  block.SetData({.CardDatas = std::vector(10, CollectionCardData{.CardId = 10001}), .ThemeId = "reef"}, 12);
  EXPECT_TRUE(Find("card10"));
  EXPECT_FALSE(Find("card11") || Find("newFlag") || Find("card1/text"));
}

}  // namespace

}  // namespace ZtGame
