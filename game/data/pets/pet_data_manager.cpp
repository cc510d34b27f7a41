/*
 * Keeps the player's pets as records in the user cache, each starting as an egg, then hatching and
 * at last being opened. GotPetEgg adds a record without a pet, ForceHatchingEggFinished fills in
 * the pet, and SetEggOpen marks the egg as opened; the queries read the stage back from these
 * fields. The pet table supplies the pets an egg can hold, their images and their skills. Methods
 * that change records also save the cache, and a new egg is announced by an event as well.
 */
#include "game/data/pets/pet_data_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/mt_operation_manager.h"
#include "game/data/ids/ranges.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/pets/pet_records.h"
#include "game/data/zt_event_type.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "game/prelude.h"
#include "platform/clock.h"

namespace ZtGame {

using namespace PetRecords;

void PetDataManager::Init() {
  // LevelPassed posts this event for a win of the current level, not for a replay.
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_FINISHED_GAME_LEVEL, this, &PetDataManager::OnGameWin);
}

int PetDataManager::GotPetEgg(int eggId) {
  MTOperationManager::GetInstance().LogEvent(GameMTOperateType::PET_GOT_EGG, eggId);
  std::vector<PetItemConfig> candidates(Rows().begin(), Rows().end());
  std::erase_if(candidates, [&](const PetItemConfig& row) { return row.FromEggId != eggId; });
  if (candidates.empty()) return kNoPet;
  // Several rows may share one egg, so this draw settles which pet it will hold.
  const PetItemConfig& row = Random::Element(candidates);
  // If the player already has the drawn row or its pet, nothing is stored and kNoPet is returned;
  // there is no second draw.
  if (RecordOfRow(row.Id) || RecordOfPet(row.PetId)) return kNoPet;

  PPetItemData& egg = *Stored().add_pets();
  egg.set_id(row.Id);
  egg.set_eggid(eggId);
  egg.set_petid(kNoPet);
  egg.set_timewhengotit(platform::Now().ToBinary());
  SaveAndAnnounce();
  return row.Id;
}

std::optional<HatchingEggData> PetDataManager::HasEggInHatching() const {
  for (const PPetItemData& record : Stored().pets()) {
    const PetItemConfig* row = RowOf(record);
    if (IsHatched(record) || !row) continue;
    const int64_t endTime = HatchingEndTime(record, *row);
    // An egg whose time is up is still reported until it is marked open, so the caller has to
    // compare endTime with the clock itself.
    if (!record.hasopen() || platform::Now() <= platform::DateTime::FromBinary(endTime)) {
      return HatchingEggData{record.eggid(), endTime, row->LevelForceBorn, row->PetId};
    }
  }
  return std::nullopt;
}

void PetDataManager::ForceHatchingEggFinished() {
  // Takes the first unhatched record, whatever its end time.
  PPetItemData* egg = FindBy(*Stored().mutable_pets(), IsHatched, false);
  const PetItemConfig* row = egg ? RowOf(*egg) : nullptr;
  if (!row) return;
  egg->set_petid(row->PetId);
  // Hatched but not open is the state that HasPetEggShowOpen looks for, so this egg is the next to
  // be offered for opening.
  egg->set_hasopen(false);
  egg->set_isnewpet(true);
  // Besides making the new pet the battle pet, this call saves the cache and with it the three
  // fields set above.
  SwitchBattlePet(row->PetId);
}

std::optional<int> PetDataManager::HasPetEggShowOpen() const {
  for (const PPetItemData& record : Stored().pets()) {
    if (IsHatched(record) && !record.hasopen()) return record.eggid();
  }
  return std::nullopt;
}

void PetDataManager::SetEggOpen(int eggId, int openType) {
  for (PPetItemData& record : *Stored().mutable_pets()) {
    // Opened records are skipped, so if two records share an egg id, the next unopened one is
    // marked. Only one record changes per call.
    if (record.eggid() != eggId || record.hasopen()) continue;
    record.set_hasopen(true);
    MTOperationManager::GetInstance().LogEvent(GameMTOperateType::PET_OPEN_EGG, eggId, openType);
    SavePetData();
    return;
  }
}

int PetDataManager::GetPetIdFromEggId(int eggId) const {
  const PPetItemData* record = FindBy(Stored().pets(), &PPetItemData::eggid, eggId);
  // An egg that has not hatched also gives kNoPet, so the result does not tell it from an unknown
  // egg.
  return record ? record->petid() : kNoPet;
}

const PetItemConfig* PetDataManager::GetPetInfoFromEggId(int eggId) const {
  return FindBy(Rows(), &PetItemConfig::FromEggId, eggId);
}

int PetDataManager::GetPetUnlockLevelId(int eggId) const {
  // Goods outside the egg range get -1 without a table search, the same answer as an egg that no
  // level rewards.
  return EnumGoodTypeRange::PetEggs.IsIn(eggId) ? GameMapDataManager::Instance().GetPetFirstShowLevelId(eggId) : -1;
}

bool PetDataManager::IsUnlock() const {
  const auto& records = Stored().pets();
  return std::any_of(records.begin(), records.end(), [](const PPetItemData& record) { return record.eggid() > 0; });
}

bool PetDataManager::IsOnlyHasEgg() const {
  // none_of is true for an empty list, so IsUnlock is needed to keep a player without records from
  // counting as one with eggs only.
  return IsUnlock() && std::none_of(Stored().pets().begin(), Stored().pets().end(), IsHatched);
}

void PetDataManager::ChangeNextDay() {
  for (PPetItemData& record : *Stored().mutable_pets()) {
    // Moving the pickup date back by a day has the effect of a day having passed since the egg was
    // received.
    record.set_timewhengotit(platform::DateTime::FromBinary(record.timewhengotit()).AddDays(-1).ToBinary());
  }
  SavePetData();
}

int PetDataManager::GetBattlePetId() const {
  const PUserCache& cache = UserCacheMgr::Instance().Record();
  return cache.has_petdata() ? cache.petdata().battlepetid() : kNoPet;
}

bool PetDataManager::SwitchBattlePet(int petId) {
  if (!UserCacheMgr::Instance().Record().has_petdata()) return false;
  Stored().set_battlepetid(petId);
  SavePetData();
  return true;
}

std::string PetDataManager::GetPetImage(int petId) const {
  const PetItemConfig* row = RowOfPet(petId);
  return row ? row->Image1 : "FishPrefab_1";
}

const PetSkillItemConfig* PetDataManager::GetPetSkill(int petId) const {
  const PetItemConfig* row = RowOfPet(petId);
  if (!row) return nullptr;
  return FindBy(TableRows<PetSkillItemConfig>(Configs::PETSKILL_CONFIG), &PetSkillItemConfig::SkillId, row->SkillId);
}

// Holds only for a player with at least one record, and ends once MakeSupplement has set the flag.
bool PetDataManager::HasSupplement() const { return !Stored().issupplement() && !Stored().pets().empty(); }

void PetDataManager::MakeSupplement() {
  Stored().set_issupplement(true);
  SavePetData();
}

void PetDataManager::SavePetData() { UserCacheMgr::Instance().SaveCache(); }

void PetDataManager::SaveAndAnnounce() {
  SavePetData();
  UserCacheMgr::Instance().MustSaveCacheSoon();
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_PET_DATA_UPDATE);
}

}  // namespace ZtGame
