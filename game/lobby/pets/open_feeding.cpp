/*
 * Connects the feeding dialog to the pet data. OpenFeeding hands the dialog shared records and a
 * callback; each meal then runs Feed, which applies it to the data manager and patches those same
 * records.
 */
#include "game/lobby/pets/open_feeding.h"

#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/find_by.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/lobby/pets/dialog_feed_pet.h"

namespace ZtGame {
namespace {

void Feed(PetItemData& pet, std::vector<FoodItemData>& foods, int foodId) {
  PetDataManager& pets = PetDataManager::Instance();
  const std::optional<PetFeeding> feeding = pets.FeedPet(pet.PetId, foodId);
  // A meal that was not accepted leaves both records untouched.
  if (!feeding) return;
  if (FoodItemData* food = FindBy(foods, &FoodItemData::FoodId, foodId)) food->FoodOwn -= feeding->NeedFood;

  // value() throws on an empty optional; OpenFeeding turns away pets without treasure data before
  // this can run.
  PetTreasureData& treasure = pet.TreasureData.value();
  treasure.CurrentClaimCount = pets.GetPetTreasureData(pet.PetId).value().CurrentClaimCount;
  // Quick meals can drop a second box before the first has been shown.
  treasure.GotRewards.insert(treasure.GotRewards.end(), feeding->RewardsInBox.begin(), feeding->RewardsInBox.end());
  treasure.CurrentProgress = static_cast<float>(pets.GetPetLoveEnergy(pet.PetId));
  // Compares the claim count refreshed above, so it has to come after that update.
  pet.HasRedDot = pets.IsAllFoodEnough() && treasure.CurrentClaimCount < treasure.MaxClaimCount;
}

}  // namespace

void OpenFeeding(std::shared_ptr<PetItemData> pet, std::shared_ptr<std::vector<FoodItemData>> foods, PopupGrade grade) {
  if (!pet->TreasureData) return;
  // The captured shared pointers keep both records alive as long as the callback.
  const auto feed = [pet, foods](int foodId) { Feed(*pet, *foods, foodId); };
  PopupMgr::Instance().Open<DialogFeedPet>({.PetData = pet, .Foods = foods, .OnFeedToPetAction = feed}, grade);
}

void OpenBattlePetFeeding() {
  const PetDataManager& pets = PetDataManager::Instance();
  OpenFeeding(std::make_shared<PetItemData>(pets.GetPetUIItemData(pets.GetBattlePetId())),
              std::make_shared<std::vector<FoodItemData>>(pets.GetAllFoodData()), PopupGrade::One);
}

}  // namespace ZtGame
