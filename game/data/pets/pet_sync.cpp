// PetDataManager: the pets' share of the synchronisation with the server.

#include <limits>

#include "framework/startup/global_info.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/pets/pet_records.h"
#include "game/prelude.h"
#include "schemas/game_sync.pb.h"

namespace ZtGame {
namespace {

using namespace PetRecords;

PSyncPet ToServerPet(const PPetItemData& record) {
  PSyncPet pet;
  pet.set_id(record.id());
  pet.set_petid(record.petid());
  pet.set_eggid(record.eggid());
  pet.set_loveenergy(record.loveenergy());
  pet.set_currentclaimcount(record.currentclaimcount());
  pet.set_timewhengotit(SyncedDate::ToUnixSeconds(record.timewhengotit()));
  pet.set_cyclestarttime(SyncedDate::ToUnixSeconds(record.cyclestarttime()));
  return pet;
}

void TakeServerPet(const PSyncPet& pet) {
  PPetItemData* record = RecordOfRow(pet.id());
  if (!record) {
    record = Stored().add_pets();
    record->set_id(pet.id());
    record->set_eggid(pet.eggid());
    record->set_petid(kNoPet);
  }
  // An egg stays unopened, and a pet that has hatched here does not go back into its egg.
  if (pet.petid() > 0) {
    record->set_petid(pet.petid());
    record->set_hasopen(true);
  }
  record->set_loveenergy(pet.loveenergy());
  record->set_currentclaimcount(pet.currentclaimcount());
  if (pet.cyclestarttime() > 0) record->set_cyclestarttime(SyncedDate::FromUnixSeconds(pet.cyclestarttime()));
  if (pet.timewhengotit() > 0) record->set_timewhengotit(SyncedDate::FromUnixSeconds(pet.timewhengotit()));
  record->set_issync(true);
}

}  // namespace

std::optional<PSyncPets> PetDataManager::SyncDataToServer() const {
  if (Stored().pets().empty()) return std::nullopt;
  PSyncPets message;
  message.set_userid(static_cast<int>(GlobalInfo::Instance().UserId));
  message.set_currentmaxlevel(UserCacheMgr::Instance().GetLastFinishedLevel());
  for (const PPetItemData& record : Stored().pets()) *message.add_pets() = ToServerPet(record);
  return message;
}

void PetDataManager::ServerToClientData(const PSyncPetsRsp& message) {
  int latestLevel = std::numeric_limits<int>::min();
  for (const PSyncPet& pet : message.pets()) {
    TakeServerPet(pet);
    // The pet that is met latest on the map becomes the battle pet.
    const int level = GetPetUnlockLevelId(pet.eggid());
    if (pet.petid() <= 0 || level < latestLevel) continue;
    latestLevel = level;
    Stored().set_battlepetid(pet.petid());
  }
  SavePetData();
}

}  // namespace ZtGame
