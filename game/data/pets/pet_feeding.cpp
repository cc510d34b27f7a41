// PetDataManager: feeding, treasure boxes and what the pet screens show.

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "framework/telemetry/mt_operation_manager.h"
#include "game/data/calendar.h"
#include "game/data/goods/reward_drop_package_data_manager.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/ranges.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/pets/pet_records.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

using namespace PetRecords;

std::span<const PetFoodItemConfig> Foods() { return TableRows<PetFoodItemConfig>(Configs::PET_FOOD_CONFIG); }

// Enough means one feeding's worth of this food, not a stock for several.
bool HoldsEnough(const PetFoodItemConfig& food) {
  return UserAssetMgr::Instance().IsAssetQuantityEnough(food.FoodId, food.FoodNeed);
}

// A box drops even when the cycle's count is full; only the count stops.
std::vector<RewardItemCfg> OpenTreasureBox(PPetItemData& pet, const PetItemConfig& row) {
  // The count is capped before the one is added, so it cannot pass the maximum. With a maximum of
  // 3, a count of 1 becomes min(1, 2) + 1 = 2, and a count of 3 becomes min(3, 2) + 1 = 3.
  pet.set_currentclaimcount(std::min(pet.currentclaimcount(), row.TreasureBoxMaxClaimCount - 1) + 1);
  // The price is subtracted instead of the energy being set to zero, so a surplus counts towards
  // the next box: 110 with a price of 100 leaves 10.
  pet.set_loveenergy(pet.loveenergy() - row.TreasureBoxNeedLove);
  std::vector<RewardItemCfg> rewards;
  // The list filled here serves both the telemetry below and the screen that shows what the box
  // held.
  RewardDropPackageDataManager::Instance().AddPackageToUser(row.DropIds, &rewards);
  MTOperationManager::GetInstance().LogEvent(GameMTOperateType::PET_CHESTBOX_OPEN, row.PetId);
  // The server's reports count these boxes under the first win's source.
  GameBuryingPointManager::Instance().MTGetGameItem(rewards, EnumEntryGetGameItem::FirstWinReward);
  return rewards;
}

// Null unless the player has the row's pet or its egg.
const PPetItemData* OwnedRecord(const PetItemConfig& row) {
  const PPetItemData* record = RecordOfRow(row.Id);
  return record && record->eggid() >= 0 ? record : nullptr;
}

// Leaves PetId at its default of -1 and IsUnlocked false; GetPetUIItemData starts from this entry
// and adds the rest for an owned pet. The string key counts from the start of the pets' id range,
// so the id three above Pets.Min gives "pet_3".
PetItemData LockedEntry(const PetItemConfig& row) {
  return {.FromEggId = row.FromEggId,
          .UnlockLevel = GameMapDataManager::Instance().GetPetFirstShowLevelId(row.FromEggId),
          .LocalName = fmt::format("pet_{}", row.PetId - EnumGoodTypeRange::Pets.Min)};
}

}  // namespace

void PetDataManager::GotFood(int foodId, int num) { UserAssetMgrExd::AddItemWithQuality(foodId, num); }

std::optional<PetFeeding> PetDataManager::FeedPet(int petId, int foodId) {
  // Logged before the checks, so a refused feeding is reported as well.
  MTOperationManager::GetInstance().LogEvent(GameMTOperateType::PET_FEED, petId);
  const PetItemConfig* row = RowOfPet(petId);
  PPetItemData* pet = RecordOfPet(petId);
  const PetFoodItemConfig* food = FindBy(Foods(), &PetFoodItemConfig::FoodId, foodId);
  // Records that have not hatched carry the pet id -1, so without the test for a positive id a
  // call with -1 could find an egg and feed it. All look-ups are checked before any food is spent.
  if (petId <= 0 || !row || !pet || !food) return std::nullopt;
  // Comes last among the checks because it takes the food: nothing after it may refuse the
  // feeding.
  if (!UserAssetMgr::Instance().ExpendAsset(foodId, food->FoodNeed)) return std::nullopt;

  PetFeeding feeding{.NeedFood = food->FoodNeed};
  pet->set_loveenergy(pet->loveenergy() + food->LoveEnergy);
  // Marks the record as changed since the server last sent it; TakeServerPet sets the flag again.
  pet->set_issync(false);
  // One feeding opens at most one box. Energy that still reaches the price afterwards waits for
  // the next feeding.
  if (pet->loveenergy() >= row->TreasureBoxNeedLove) feeding.RewardsInBox = OpenTreasureBox(*pet, *row);
  // Saving after the box has been opened stores the new energy and the claim count together.
  SaveAndAnnounce();
  return feeding;
}

int PetDataManager::GetPetLoveEnergy(int petId) const {
  const PPetItemData* pet = RecordOfPet(petId);
  return pet ? pet->loveenergy() : -1;
}

// Each food in the table must suffice for one feeding; a single short one makes this false. An
// empty table gives true.
bool PetDataManager::IsAllFoodEnough() const { return std::ranges::all_of(Foods(), HoldsEnough); }

std::optional<PetTreasureData> PetDataManager::GetPetTreasureData(int petId) const {
  const PetItemConfig* row = RowOfPet(petId);
  // Searches by row id, because an egg's record has no pet id yet and a search by pet would miss
  // it.
  const PPetItemData* pet = row ? RecordOfRow(row->Id) : nullptr;
  if (!pet) return std::nullopt;

  // The stored start may be local or universal time, so it is first brought to local time.
  // Dropping the kind then keeps the clock reading and only removes the mark that it is local.
  const auto cycleStart = SyncedDate::ToLocalTime(pet->cyclestarttime()).WithKind(platform::DateTimeKind::Unspecified);
  return PetTreasureData{.CurrentProgress = static_cast<float>(pet->loveenergy()),
                         .All = static_cast<float>(row->TreasureBoxNeedLove),
                         .CurrentClaimCount = pet->currentclaimcount(),
                         .MaxClaimCount = row->TreasureBoxMaxClaimCount,
                         .NextFlushUpdateTime = Calendar::EndOfCycle(cycleStart, row->TreasureBoxFlushTime).ToBinary()};
}

PetItemData PetDataManager::GetPetUIItemData(int petId) const {
  const PetItemConfig* row = RowOfPet(petId);
  // A pet missing from the table yields an entry with nothing but its id, which the defaults show
  // as locked.
  if (!row) return {.PetId = petId};
  PetItemData item = LockedEntry(*row);
  item.PetId = petId;
  const PPetItemData* record = OwnedRecord(*row);
  if (!record) return item;

  item.IsUnlocked = true;
  item.TreasureData = GetPetTreasureData(record->petid());
  // The treasure data is tested first because the next terms dereference it. A full claim count
  // hides the dot, although feeding could still drop a box.
  item.HasRedDot =
      item.TreasureData && item.TreasureData->CurrentClaimCount < item.TreasureData->MaxClaimCount && IsAllFoodEnough();
  item.EndHatchingTime = HatchingEndTime(*record, *row);
  // Both an egg's pet id and the answer for "no battle pet" are -1, so without IsHatched an egg
  // would pass for the battle pet.
  item.IsBattlePet = IsHatched(*record) && GetBattlePetId() == record->petid();
  return item;
}

PetUIData PetDataManager::GetUIData() const {
  PetUIData view{.FoodItemDatas = GetAllFoodData()};
  std::set<int> listed;
  for (const PetItemConfig& row : Rows()) {
    // Several rows may name the same pet; the first one stands for it. Rows with the pets 5, 5 and
    // 6 give two entries.
    if (!listed.insert(row.PetId).second) continue;
    const PPetItemData* record = OwnedRecord(row);
    view.PetItemDatas.push_back(record ? GetPetUIItemData(record->petid()) : LockedEntry(row));
  }
  // The egg id settles ties between pets of the same level: (10, 2) comes before (10, 3), and both
  // before (12, 1).
  std::ranges::sort(view.PetItemDatas, {},
                    [](const PetItemData& pet) { return std::pair(pet.UnlockLevel, pet.FromEggId); });
  return view;
}

std::vector<FoodItemData> PetDataManager::GetAllFoodData() const {
  std::vector<FoodItemData> foods;
  for (const PetFoodItemConfig& food : Foods()) {
    foods.push_back({.FoodId = food.FoodId,
                     .FoodOwn = static_cast<int>(UserAssetMgr::Instance().GetAssetQuantity(food.FoodId)),
                     .FoodNeedOnce = food.FoodNeed,
                     .LoveEnergy = food.LoveEnergy});
  }
  return foods;
}

bool PetDataManager::HasNewRedDot() const {
  // Asked once before the loop, since the answer depends on the inventory and not on the pet.
  const bool canFeed = IsAllFoodEnough();
  return std::any_of(Stored().pets().begin(), Stored().pets().end(), [&](const PPetItemData& pet) {
    const PetItemConfig* row = RowOf(pet);
    const bool hasBoxLeft = row && pet.currentclaimcount() < row->TreasureBoxMaxClaimCount;
    // A new pet shows the dot even without food, while an egg never does.
    return IsHatched(pet) && (pet.isnewpet() || (canFeed && hasBoxLeft));
  });
}

void PetDataManager::SetSeenNewPet() {
  // The sync flag is left alone, as ToServerPet does not send whether a pet is new.
  for (PPetItemData& pet : *Stored().mutable_pets()) pet.set_isnewpet(false);
  SaveAndAnnounce();
}

}  // namespace ZtGame
