#pragma once

#include <span>

#include "game/data/config/configs.h"
#include "game/data/config/pet_config.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/synced_date.h"
#include "game/data/user/user_cache_mgr.h"

// Look-ups in the pet table and the player's pet records. A record names its row by `id`; its `petId` is set only once
// it has hatched.
namespace ZtGame::PetRecords {

inline constexpr int kNoPet = -1;

inline PPetData& Stored() { return UserCacheMgr::Instance().PetCachedData(); }
inline std::span<const PetItemConfig> Rows() { return TableRows<PetItemConfig>(Configs::PET_CONFIG); }

inline bool IsHatched(const PPetItemData& record) { return record.petid() > 0; }

inline const PetItemConfig* RowOf(const PPetItemData& record) {
  return FindBy(Rows(), &PetItemConfig::Id, record.id());
}
inline const PetItemConfig* RowOfPet(int petId) { return FindBy(Rows(), &PetItemConfig::PetId, petId); }

inline PPetItemData* RecordOfRow(int rowId) { return FindBy(*Stored().mutable_pets(), &PPetItemData::id, rowId); }
inline PPetItemData* RecordOfPet(int petId) { return FindBy(*Stored().mutable_pets(), &PPetItemData::petid, petId); }

// A binary date.
inline int64_t HatchingEndTime(const PPetItemData& record, const PetItemConfig& row) {
  return SyncedDate::ToLocalTime(record.timewhengotit()).AddHours(row.HatchTime).ToBinary();
}

}  // namespace ZtGame::PetRecords
