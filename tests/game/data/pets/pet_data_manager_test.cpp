/*
 * Drives PetDataManager from the first egg to hatched, opened and fed pets, and through exchanges
 * with the server. The fixture writes small config tables; the tests then act on the one shared
 * manager and read results from it, the player's cache, the goods gained or the logs. An egg must
 * be obtained before it can hatch, and its pet must be hatched before it accepts food. Server
 * replies start as an echo of the client's own sync data, changed where a test needs it.
 */
#include "game/data/pets/pet_data_manager.h"

#include <gmock/gmock.h>

#include "framework/telemetry/log_event_helper.h"
#include "platform/clock.h"
#include "schemas/game_sync.pb.h"
#include "tests/support/action_log_entries.h"
#include "tests/support/progress_fixture.h"
#include "tests/support/recording_analytics.h"

namespace ZtGame {
namespace {

using platform::DateTime;
using testing::ElementsAre;
using testing::StartsWith;

// Three pets whose eggs are given at levels 25, 10 and 30, and one food, of which a feeding takes two.
class Pets : public tests::ProgressFixture {
 protected:
  Pets() {
    std::vector<std::string> rows;
    std::map<int, std::string> eggLevels;
    // The key n makes up the ids 700n and 800n, and the value is the level that rewards the egg.
    // Levels and ids run in different orders, so a list sorted by the wrong one shows.
    for (const auto& [n, level] : std::map<int, int>{{1, 25}, {2, 10}, {3, 30}}) {
      // Doubled braces come out of fmt as single ones, while {0} takes n.
      rows.push_back(fmt::format(R"({{"Id": {0}, "PetId": 700{0}, "FromEggId": 800{0}, "HatchTime": 1.5,
        "TreasureBoxNeedLove": 100, "TreasureBoxMaxClaimCount": 1, "TreasureBoxFlushTime": 1,
        "DropIds": [{{"GoodsId": 11, "Weight": 1}}]}})",
                                 n));
      eggLevels[level] = fmt::format(R"("Rewards": [{{"GoodsId": 800{}, "Num": 1}}])", n);
    }
    WriteRows("pet_config", rows);
    WriteLevels(eggLevels);
    WriteTable("food_config", R"([{"FoodId": 9001, "FoodNeed": 2, "LoveEnergy": 70}])");
    Assets().UpdateAssetQuantity(9001, 0);
  }

  static PetDataManager& Manager() { return PetDataManager::Instance(); }

  static void Hatch(int eggId) {
    Manager().GotPetEgg(eggId);
    Manager().ForceHatchingEggFinished();
  }

  // Answers the sync request with the client's own pets. There is no request while the player has
  // neither egg nor pet, so obtain one before calling this.
  static PSyncPetsRsp Echo() {
    PSyncPetsRsp reply;
    *reply.mutable_pets() = Manager().SyncDataToServer()->pets();
    return reply;
  }
};
using PetsInZone = tests::InEveryZone<Pets>;
INSTANTIATE_TEST_SUITE_P(Zones, PetsInZone, ::testing::ValuesIn(tests::kTimeZones));

TEST_F(Pets, AnEggWaitsHatchesAndIsOpened) {
  EXPECT_FALSE(Manager().IsUnlock());
  EXPECT_FALSE(Manager().SyncDataToServer());
  // This already registers the egg, so asking for 8002 again yields -1, just as the unknown 8999
  // does.
  UserAssetMgrExd::AddItemWithQuality(8002, 5);
  EXPECT_EQ(Manager().GotPetEgg(8002), -1);
  EXPECT_EQ(Manager().GotPetEgg(8999), -1);
  EXPECT_TRUE(Manager().IsOnlyHasEgg());

  // HatchTime 1.5 counts hours, so the egg is due at 10:30. Passing that time does not by itself
  // take it out of hatching here; ForceHatchingEggFinished does.
  PassMinutes(200);
  ASSERT_TRUE(Manager().HasEggInHatching());
  EXPECT_EQ(DateTime::FromBinary(Manager().HasEggInHatching()->HatchingEndTime), DateTime(2027, 1, 4, 10, 30));
  EXPECT_FALSE(Manager().HasPetEggShowOpen());

  Manager().ForceHatchingEggFinished();
  EXPECT_FALSE(Manager().HasEggInHatching());
  EXPECT_FALSE(Manager().IsOnlyHasEgg());
  EXPECT_EQ(Manager().GetBattlePetId(), 7002);
  EXPECT_EQ(Manager().HasPetEggShowOpen(), 8002);
  Manager().SetEggOpen(8002, 2);
  EXPECT_FALSE(Manager().HasPetEggShowOpen());
}

TEST_F(Pets, FeedingDropsABoxAtTheThresholdAndCarriesTheRestOver) {
  Hatch(8001);
  Manager().GotFood(9001, 7);
  EXPECT_FALSE(Manager().FeedPet(7002, 9001));
  EXPECT_FALSE(Manager().FeedPet(7001, 9002));

  // A feeding adds 70 and a box costs 100: 70 gives no box, 140 gives one and leaves 40, 110 gives
  // one and leaves 10.
  for (const auto& [love, boxes] : {std::pair{70, 0u}, {40, 1u}, {10, 1u}}) {
    const std::optional<PetFeeding> feeding = Manager().FeedPet(7001, 9001);
    ASSERT_TRUE(feeding);
    EXPECT_EQ(feeding->RewardsInBox.size(), boxes);
    EXPECT_EQ(Manager().GetPetLoveEnergy(7001), love);
  }
  EXPECT_EQ(Gained(3001), 2);
  EXPECT_EQ(Manager().GetPetTreasureData(7001)->CurrentClaimCount, 1);
  // Three feedings took 6 of the 7 portions, and the one left is less than FoodNeed, so the call
  // fails and takes nothing.
  EXPECT_FALSE(Manager().FeedPet(7001, 9001));
  EXPECT_EQ(Manager().GetAllFoodData()[0].FoodOwn, 1);
}

TEST_F(Pets, TheRedDotMarksANewPetOrOneThatCanEarnABox) {
  Hatch(8001);
  EXPECT_TRUE(Manager().HasNewRedDot());
  Manager().SetSeenNewPet();
  EXPECT_FALSE(Manager().HasNewRedDot());
  Manager().GotFood(9001, 20);
  EXPECT_TRUE(Manager().HasNewRedDot());
  EXPECT_TRUE(Manager().GetPetUIItemData(7001).HasRedDot);
  // Two feedings reach 140 and drop the one box that TreasureBoxMaxClaimCount allows. The dot then
  // goes out although 16 portions remain.
  Manager().FeedPet(7001, 9001);
  Manager().FeedPet(7001, 9001);
  EXPECT_FALSE(Manager().HasNewRedDot());
}

TEST_F(Pets, TheScreenListsPetsByTheirUnlockLevels) {
  Hatch(8001);
  const std::vector<PetItemData> pets = Manager().GetUIData().PetItemDatas;
  ASSERT_EQ(pets.size(), 3u);
  // The order is by level, 10, 25, 30, so pet 2 comes first. A pet that is not hatched shows -1 as
  // its PetId.
  EXPECT_EQ(pets[0].LocalName, "pet_2");
  EXPECT_EQ(pets[0].PetId, -1);
  EXPECT_FALSE(pets[0].IsUnlocked);
  EXPECT_EQ(pets[1].PetId, 7001);
  EXPECT_TRUE(pets[1].IsUnlocked && pets[1].IsBattlePet && pets[1].TreasureData);
  EXPECT_EQ(pets[2].UnlockLevel, 30);
}

TEST_F(Pets, TheServersEggsStayApartAndUnopened) {
  Manager().GotPetEgg(8001);
  Manager().GotPetEgg(8002);
  const PSyncPetsRsp reply = Echo();
  Cache().PetCachedData().clear_pets();
  Manager().ServerToClientData(reply);
  // Applying the same reply twice must not double the records: the two eggs remain two.
  Manager().ServerToClientData(reply);

  ASSERT_EQ(Cache().PetCachedData().pets_size(), 2);
  PassMinutes(200);
  EXPECT_TRUE(Manager().HasEggInHatching());
  EXPECT_EQ(Manager().GetBattlePetId(), -1);
}

TEST_F(Pets, TheServerHatchesEggsAndItsLatestPetGoesToBattle) {
  for (const int egg : {8001, 8002, 8003}) Manager().GotPetEgg(egg);
  PSyncPetsRsp reply = Echo();
  // A pet id in the reply marks an egg as hatched by the server. The third entry gets none and
  // stays an egg, and the hatched ones do not ask to be shown opening.
  reply.mutable_pets(0)->set_petid(7001);
  reply.mutable_pets(1)->set_petid(7002);
  reply.mutable_pets(1)->set_loveenergy(33);
  Manager().ServerToClientData(reply);

  EXPECT_EQ(Cache().PetCachedData().pets_size(), 3);
  EXPECT_EQ(Manager().GetBattlePetId(), 7001);
  EXPECT_EQ(Manager().GetPetLoveEnergy(7002), 33);
  EXPECT_FALSE(Manager().HasPetEggShowOpen());
}

TEST_P(PetsInZone, TimesKeepTheirInstantThroughTheServer) {
  // Half past midnight is still the previous date in UTC for zones well ahead of it, so mixing up
  // local and UTC time would move the day.
  SetNow(DateTime(2027, 7, 1, 0, 30));
  const int64_t gotAt = platform::TheClock().UtcNow().ToUnixSeconds();
  Manager().GotPetEgg(8001);
  // A second trip exposes a zone offset that is added again on each conversion.
  for (int trip = 0; trip < 2; ++trip) {
    PSyncPetsRsp reply = Echo();
    EXPECT_EQ(reply.pets(0).timewhengotit(), gotAt);
    reply.mutable_pets(0)->set_cyclestarttime(gotAt);
    Manager().ServerToClientData(reply);
  }
  EXPECT_EQ(Echo().pets(0).cyclestarttime(), gotAt);
  EXPECT_EQ(DateTime::FromBinary(Manager().HasEggInHatching()->HatchingEndTime), DateTime(2027, 7, 1, 2, 0));
  // The cycle began at 0:30 on 1 July, and the next flush falls on the following local midnight,
  // not 24 hours later.
  EXPECT_EQ(DateTime::FromBinary(Manager().GetPetTreasureData(7001)->NextFlushUpdateTime), DateTime(2027, 7, 2));
}

TEST_F(Pets, EggsEveryAttemptToFeedAndBoxesAreLogged) {
  auto& analytics = tests::RecordingAnalytics::Install();
  LogEventHelper::SetInited();
  UserAssetMgrExd::AddItemWithQuality(8002, 1);
  Manager().ForceHatchingEggFinished();
  for (int opening = 0; opening < 2; ++opening) Manager().SetEggOpen(8002, 2);
  Manager().GotFood(9001, 4);
  // Four portions cover two feedings, and the second drops a box. The third fails for want of food
  // but still leaves its 63003 entry, whereas opening the egg a second time leaves none.
  for (int feeding = 0; feeding < 3; ++feeding) Manager().FeedPet(7002, 9001);

  EXPECT_THAT(analytics.Take(), ElementsAre("egg_get", StartsWith("got_items entry=10 ")));
  EXPECT_THAT(tests::TakeEntries(), ElementsAre("63001 8002|||", "63002 8002|2||", "63003 7002|||", "63003 7002|||",
                                                "63004 7002|||", StartsWith("30001 1,0,0|10|"), "63003 7002|||"));
}

}  // namespace
}  // namespace ZtGame
