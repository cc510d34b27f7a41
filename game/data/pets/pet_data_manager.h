#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "game/data/config/pet_config.h"
#include "game/data/messages.h"
#include "game/data/pets/pet_view_data.h"

namespace game::match3::sync {
class PSyncPets;
class PSyncPetsRsp;
}  // namespace game::match3::sync

namespace ZtGame {

// Keeps the player's eggs and pets. A record goes from egg to hatched, to opened, to seen.
class PetDataManager : public engine::Singleton<PetDataManager> {
 public:
  void Init();
  // Neither won levels nor passing time hatch an egg: only ForceHatchingEggFinished and the server do.
  void OnGameWin(int /*levelId*/) {}
  void CheckAndUpdatePetData() {}

  // Records an egg of a pet drawn for it and returns the pet's row id; -1 when the player has that pet already.
  int GotPetEgg(int eggId);
  std::optional<HatchingEggData> HasEggInHatching() const;
  // Hatches the first egg and makes its pet the battle pet.
  void ForceHatchingEggFinished();
  // The egg of the first pet whose hatching the player has not watched.
  std::optional<int> HasPetEggShowOpen() const;
  void SetEggOpen(int eggId, int openType);
  // -1 when nothing has hatched from the egg.
  int GetPetIdFromEggId(int eggId) const;
  const PetItemConfig* GetPetInfoFromEggId(int eggId) const;
  // The first map level that rewards the egg; -1 when none does.
  int GetPetUnlockLevelId(int eggId) const;
  bool IsUnlock() const;
  bool IsOnlyHasEgg() const;
  // Makes every egg a day older.
  void ChangeNextDay();

  // The pet that helps in levels; -1 when there is none.
  int GetBattlePetId() const;
  bool SwitchBattlePet(int petId);
  // The template of the pet's animated figure.
  std::string GetPetImage(int petId) const;
  const PetSkillItemConfig* GetPetSkill(int petId) const;

  // Whether the one-time gift for pet owners is still due.
  bool HasSupplement() const;
  void MakeSupplement();

  void GotFood(int foodId, int num);
  // None when the pet or the food is unknown, or the food is short.
  std::optional<PetFeeding> FeedPet(int petId, int foodId);
  // -1 when the player does not have the pet.
  int GetPetLoveEnergy(int petId) const;
  bool IsAllFoodEnough() const;

  std::optional<PetTreasureData> GetPetTreasureData(int petId) const;
  PetItemData GetPetUIItemData(int petId) const;
  // Every pet, owned or locked, in the order of their unlock levels, and the foods.
  PetUIData GetUIData() const;
  std::vector<FoodItemData> GetAllFoodData() const;
  bool HasNewRedDot() const;
  void SetSeenNewPet();

  void SavePetData();

  // None when the player has neither egg nor pet.
  std::optional<PSyncPets> SyncDataToServer() const;
  void ServerToClientData(const PSyncPetsRsp& message);

 private:
  void SaveAndAnnounce();
};

}  // namespace ZtGame
