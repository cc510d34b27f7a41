/*
 * Tests the feeding dialog and the egg show on real pet data. The dialog shares the PetItemData
 * held by the fixture, so rewards and the red dot are read from that object, while love energy and
 * food come from the data behind it. StartWithPet has to run before OpenFeedingWith, which asks
 * for the data of the fish.
 */
#include "game/data/pets/pet_data_manager.h"
#include "game/data/pets/pet_records.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/lobby/pets/open_feeding.h"
#include "tests/support/board_fixture.h"

namespace ZtGame {
namespace {

constexpr int kFish = 7001;
constexpr int kFishEgg = 8001;
// The love energy that a box costs; what is above it stays with the pet.
constexpr int kLoveForBox = 100;

class PetScreensTest : public tests::BoardFixture {
 protected:
  void StartWithPet() {
    StartAt("home");
    PetDataManager::Instance().GotPetEgg(kFishEgg);
    // Ends the hatching at once, so the fish is there without its waiting time.
    PetDataManager::Instance().ForceHatchingEggFinished();
  }

  // The pet can only wish for this food.
  void OpenFeedingWith(FoodItemData food) {
    pet = std::make_shared<PetItemData>(PetDataManager::Instance().GetPetUIItemData(kFish));
    OpenFeeding(pet, std::make_shared<std::vector<FoodItemData>>(1, food), PopupGrade::One);
    driver.Wait(1);
  }

  std::shared_ptr<PetItemData> pet;
};

TEST_F(PetScreensTest, TooLittleFoodFeedsNothing) {
  StartWithPet();
  OpenFeedingWith({.FoodId = 9001, .FoodOwn = 1, .FoodNeedOnce = 2});
  Tap(*Find("btnFeed"));
  driver.Wait(0.1f);
  EXPECT_EQ(PetDataManager::Instance().GetPetLoveEnergy(kFish), 0);
  EXPECT_FALSE(Find("Dialog/food"));
}

TEST_F(PetScreensTest, QuickMealsShowEveryBoxInOneShow) {
  constexpr int kHalfABox = 9003;
  StartWithPet();
  PetDataManager::Instance().GotFood(kHalfABox, 10);
  const int held = Held(kHalfABox);
  // From 90, with 50 a meal: the first reaches 140, and the box leaves 40; the second makes 90 and
  // brings nothing; the third reaches 140 again. So the rewards grow after the first and third
  // meals.
  PetRecords::RecordOfPet(kFish)->set_loveenergy(kLoveForBox - 10);
  OpenFeedingWith({.FoodId = kHalfABox, .FoodOwn = held, .FoodNeedOnce = 1});

  std::vector<std::size_t> rewardsAfterMeal;
  for (int meal = 0; meal < 3; ++meal) {
    Tap(*Find("btnFeed"));
    driver.Wait(0.3f);
    // The rewards gather in the pet's data until the chest is opened below, which empties the
    // list.
    rewardsAfterMeal.push_back(pet->TreasureData->GotRewards.size());
  }
  EXPECT_EQ(Held(kHalfABox), held - 3);
  EXPECT_GT(rewardsAfterMeal[0], 0u);
  EXPECT_EQ(rewardsAfterMeal[1], rewardsAfterMeal[0]);
  EXPECT_GT(rewardsAfterMeal[2], rewardsAfterMeal[1]);

  Tap(*Find("TreasureChest"));
  EXPECT_TRUE(RunUntil([] { return Find("ItemTipInBox"); }));
  EXPECT_TRUE(RunUntil([] { return Find("GotTreasureChestWindow"); }));
  EXPECT_TRUE(pet->TreasureData->GotRewards.empty());
}

TEST_F(PetScreensTest, TheLastBoxEndsTheMealsAndTheRedDot) {
  StartWithPet();
  PPetItemData& record = *PetRecords::RecordOfPet(kFish);
  record.set_loveenergy(kLoveForBox - 10);
  record.set_currentclaimcount(PetRecords::RowOfPet(kFish)->TreasureBoxMaxClaimCount - 1);
  OpenFeedingWith({.FoodId = 9001, .FoodOwn = Held(9001), .FoodNeedOnce = 1});
  // Asserted here so that its absence at the end is a real change.
  ASSERT_TRUE(pet->HasRedDot);

  // The first tap lifts 90 to 110, and the last box of the day leaves 10. The second must feed
  // nothing, or the energy would not be 10 any more.
  for (int tap = 0; tap < 2; ++tap) {
    Tap(*Find("btnFeed"));
    driver.Wait(0.3f);
  }
  EXPECT_EQ(PetDataManager::Instance().GetPetLoveEnergy(kFish), 10);
  EXPECT_FALSE(pet->HasRedDot);
  EXPECT_FALSE(Find("txtLoveProgress"));
  EXPECT_TRUE(Find("TextTipWithArrow"));
}

TEST_F(PetScreensTest, TheEggShowEndsAfterItsFadeWithoutAPetEntry) {
  StartWithPet();
  bool claimed = false;
  // The show runs on after this call, so the captured flag has to live until the show has
  // reported.
  AnimationMoboManager::Instance()
      .PlayPetEggOpen({.EggId = kFishEgg, .PetId = kFish}, {}, [&] { claimed = true; })
      .Forget();
  // The way to close appears between 3.4 and 4.1 seconds into the show.
  driver.Wait(3.4f);
  EXPECT_FALSE(Find("PetEggOpen/Close"));
  driver.Wait(0.7f);
  ASSERT_TRUE(Find("PetEggOpen/Close"));

  Tap(*Find("PetEggOpen/Close"));
  driver.Wait(0.1f);
  // The claim is reported while the window is still fading, and the window goes within half a
  // second of the tap.
  EXPECT_TRUE(claimed);
  EXPECT_TRUE(Find("PetEggOpen"));
  driver.Wait(0.4f);
  EXPECT_FALSE(Find("PetEggOpen"));
  EXPECT_FALSE(Find("Pet/FishPrefab_1"));
}

}  // namespace
}  // namespace ZtGame
