/*
 * Keeps the player's goods in one stored message, with counted goods in one list and timed goods
 * in another, and looks entries up by id. Rewards come in through AddItemWithQuality, which sends
 * pet eggs to the pet data and the rest to AddItemQuantity; that picks the list by the good's
 * type. Changes made after loading are written to the current user's file, so LoadCache has to set
 * the user first. Values from the server overwrite counted goods, while timed goods stay local.
 */
#include "game/data/goods/user_asset_mgr.h"

#include <fmt/format.h>

#include "framework/events/zt_event_center.h"
#include "framework/startup/global_info.h"
#include "framework/storage/local_cache_keys.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/find_by.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/ids/ranges.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/user/save_file.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/prelude.h"
#include "platform/clock.h"
#include "schemas/game_sync.pb.h"

namespace ZtGame {
namespace {

using platform::DateTime;

// Follows the constness of the list: a const list gives a pointer to const, a mutable one an entry
// that can be edited in place. Null means that the id is absent.
template <class Entries>
auto* FindEntry(Entries& entries, int id) {
  return FindBy(entries, &Entries::value_type::id, id);
}

template <class Entries>
auto& FindOrAddEntry(Entries& entries, int id) {
  // Reusing an existing entry is what keeps ids unique within a list. A new entry starts with its
  // other fields at their defaults, so its quantity is 0.
  if (auto* entry = FindEntry(entries, id)) return *entry;
  auto& entry = *entries.Add();
  entry.set_id(id);
  return entry;
}

// Leaves one entry an id: the last, in the place of the first.
template <class Entries>
void MergeRepeats(Entries& entries) {
  Entries merged;
  // Assigning the whole entry lets a later repeat overwrite an earlier one without moving it: ids
  // 5, 7, 5 become 5, 7, with the data of the third entry under 5.
  for (const auto& entry : entries) FindOrAddEntry(merged, entry.id()) = entry;
  entries.Swap(&merged);
}

void StartTimedGood(PUserAssetInfiniteItem& item, int64_t minutes) {
  // The clock is read once, so that start and end lie exactly the given minutes apart.
  const DateTime now = platform::Now();
  item.set_start_time(now.ToBinary());
  item.set_end_time(now.AddMinutes(static_cast<double>(minutes)).ToBinary());
}

void AnnounceChange() { ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_ASSET_UPDATE); }

}  // namespace

void UserAssetMgr::LoadCache(int userId) {
  currUserId_ = userId;
  if (!SaveFile::Load(GetCachePath(userId), SaveFile::UserAssetPassword(), inventory_)) return MakeDefaultValue();

  // Lookups return a single entry, so a repeat left in the list would escape updates and still be
  // sent to the server.
  MergeRepeats(*inventory_.mutable_assets());
  MergeRepeats(*inventory_.mutable_infinite_assets());
  for (PUserAssetItem& item : *inventory_.mutable_assets()) {
    // Files from before the lifetime total was kept have none.
    if (item.quantitysum() <= 0) item.set_quantitysum(item.quantity());
  }
}

void UserAssetMgr::MakeDefaultValue() {
  // Drops whatever a failed load may have left, so that only the starting goods remain.
  inventory_.Clear();
  for (const GoodsConfig& good : GoodsMgr::Instance().GoodsItems()) {
    if (good.Type == GoodsConfig::kCounted) {
      PUserAssetItem& item = FindOrAddEntry(*inventory_.mutable_assets(), good.Id);
      item.set_quantity(good.Initial);
      item.set_quantitysum(good.Initial);
    } else if (good.Type == GoodsConfig::kTimed) {
      // For a timed good the initial amount is minutes, and they start running now, not at first
      // use.
      StartTimedGood(FindOrAddEntry(*inventory_.mutable_infinite_assets(), good.Id), good.Initial);
    }
  }
}

std::string UserAssetMgr::GetCachePath(int userId) { return fmt::format(LocalCacheKeys::KEY_USERASSET_DATA, userId); }

// Writes the inventory in memory under the given user's path; it neither loads that user's goods
// nor changes the current user.
void UserAssetMgr::SaveCache(int userId) const {
  SaveFile::Store(GetCachePath(userId), SaveFile::UserAssetPassword(), inventory_);
}

int64_t UserAssetMgr::GetAssetQuantity(int id) const {
  const PUserAssetItem* item = FindEntry(inventory_.assets(), id);
  return item ? item->quantity() : 0;
}

// A good without an entry is never enough, even for an amount of 0, although GetAssetQuantity
// reports 0 for it.
bool UserAssetMgr::IsAssetQuantityEnough(int id, int64_t amount) const {
  const PUserAssetItem* item = FindEntry(inventory_.assets(), id);
  return item && item->quantity() >= amount;
}

void UserAssetMgr::AddItemQuantity(int id, int64_t quantity) {
  if (GoodsMgr::Instance().IsTimeGood(id)) {
    AddInfiniteItemTime(id, quantity);
  } else {
    PUserAssetItem& item = FindOrAddEntry(*inventory_.mutable_assets(), id);
    item.set_quantity(item.quantity() + quantity);
    // The lifetime total only grows here. With 10 held and a total of 40, adding 5 gives 15 and
    // 45, while adding -3 gives 7 and leaves 40.
    if (quantity > 0) item.set_quantitysum(item.quantitysum() + quantity);
    item.set_issync(false);
    SaveCache();
  }
  // The note that this reward was claimed must reach the disk too, or a crash would let it be claimed again.
  UserCacheMgr::Instance().MustSaveCacheSoon();
  // Comes after the change and the save, so that listeners read the new quantity.
  AnnounceChange();
}

bool UserAssetMgr::ExpendAsset(int id, int64_t amount) {
  if (!IsAssetQuantityEnough(id, amount)) return false;
  // The check above succeeds only when the entry exists, so the lookup cannot give null here.
  PUserAssetItem& item = *FindEntry(*inventory_.mutable_assets(), id);
  item.set_quantity(item.quantity() - amount);
  item.set_issync(false);
  SaveCache();
  AnnounceChange();
  return true;
}

bool UserAssetMgr::ExpendCoin(int64_t amount) {
  if (!ExpendAsset(GoodsIDs::CoinId, amount)) return false;
  // Spending 0 coins still succeeds and announces an asset update if a coin entry exists; only the
  // coin event is left out.
  if (amount != 0) ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_COIN_UPDATE, amount);
  return true;
}

// Leaves the sync mark and the lifetime total as they were. UserLiveMgr stores its count of lives
// this way.
void UserAssetMgr::UpdateAssetQuantity(int id, int64_t quantity) {
  FindOrAddEntry(*inventory_.mutable_assets(), id).set_quantity(quantity);
  SaveCache();
}

void UserAssetMgr::ForceUnlockAsset(int id) {
  PUserAssetItem* item = FindEntry(*inventory_.mutable_assets(), id);
  if (!item) return;
  item->set_force_unlocked(true);
  SaveCache();
}

bool UserAssetMgr::IsForceUnlocked(int id) const {
  // A counted entry decides alone; the timed list is asked only when there is none.
  if (const PUserAssetItem* item = FindEntry(inventory_.assets(), id)) return item->force_unlocked();
  const PUserAssetInfiniteItem* timed = FindEntry(inventory_.infinite_assets(), id);
  return timed && timed->force_unlocked();
}

void UserAssetMgr::AddInfiniteItemTime(int id, int64_t minutes) {
  PUserAssetInfiniteItem& item = FindOrAddEntry(*inventory_.mutable_infinite_assets(), id);
  // A running good keeps its start and moves its end: one ending at 12:00 gets 30 minutes at 11:50
  // and ends at 12:30. One that ended at 12:00 and gets them at 13:00 restarts and ends at 13:30,
  // so the idle hour costs nothing.
  if (IsInfiniteItemInTime(id)) {
    item.set_end_time(DateTime::FromBinary(item.end_time()).AddMinutes(static_cast<double>(minutes)).ToBinary());
  } else {
    StartTimedGood(item, minutes);
  }
  SaveCache();
}

bool UserAssetMgr::IsInfiniteItem(int id) const { return FindEntry(inventory_.infinite_assets(), id) != nullptr; }

bool UserAssetMgr::IsInfiniteItemInTime(int id) const {
  const std::optional<UserAssetInfiniteItem> item = GetTimeTypeAssetItem(id);
  // The comparison is strict, so the good is already over at the very moment of its end time.
  return item && item->EndTime > platform::Now();
}

// Returns a copy, which does not follow later extensions of the good.
std::optional<UserAssetInfiniteItem> UserAssetMgr::GetTimeTypeAssetItem(int id) const {
  const PUserAssetInfiniteItem* item = FindEntry(inventory_.infinite_assets(), id);
  if (!item) return std::nullopt;
  return UserAssetInfiniteItem{.EndTime = DateTime::FromBinary(item->end_time()),
                               .ForceUnlocked = item->force_unlocked(),
                               .ID = id,
                               .StartTime = DateTime::FromBinary(item->start_time())};
}

std::optional<PSyncPlayerGameProps> UserAssetMgr::SyncDataToServer() const {
  // Looks at counted goods alone, so a player holding just timed goods also sends nothing.
  if (inventory_.assets().empty()) return std::nullopt;
  PSyncPlayerGameProps message;
  message.set_userid(GlobalInfo::Instance().UserId);
  message.set_currentmaxlevel(UserCacheMgr::Instance().GetLastFinishedLevel());
  // Sends the full list whatever the sync marks say, not just the entries changed since the last
  // answer.
  for (const PUserAssetItem& item : inventory_.assets()) {
    PPlayProp& prop = *message.add_props();
    prop.set_goodid(item.id());
    prop.set_goodnum(static_cast<int32_t>(item.quantity()));
    prop.set_goodsum(static_cast<int32_t>(item.quantitysum()));
  }
  return message;
}

void UserAssetMgr::ServerToClientData(const PSyncPlayerGamePropsResp& message) {
  if (message.props().empty()) return;
  // Goods that the answer does not mention keep their values. The file is written once, after the
  // whole batch.
  for (const PPlayProp& prop : message.props()) TakeServerProp(prop);
  SaveCache();
}

void UserAssetMgr::ServerToClientData(const PPlayProp& prop) {
  TakeServerProp(prop);
  SaveCache();
}

void UserAssetMgr::TakeServerProp(const PPlayProp& prop) {
  // Must be asked before FindOrAddEntry, which would create the entry and make each good look
  // known. Only goods new to this device are force-unlocked; known ones keep their flag.
  const bool isNew = !FindEntry(inventory_.assets(), prop.goodid());
  PUserAssetItem& item = FindOrAddEntry(*inventory_.mutable_assets(), prop.goodid());
  if (isNew) item.set_force_unlocked(true);
  item.set_quantity(prop.goodnum());
  item.set_quantitysum(prop.goodsum());
  item.set_issync(true);
}

void UserAssetMgrExd::AddItemWithQuality(int goodId, int64_t goodNum) {
  if (goodId <= 0) return;
  if (EnumGoodTypeRange::PetEggs.IsIn(goodId)) {
    LogEventHelper::LogEvent("egg_get");
    PetDataManager::Instance().GotPetEgg(goodId);
    // The egg branch bypasses AddItemQuantity, which makes this request itself for other goods.
    UserCacheMgr::Instance().MustSaveCacheSoon();
  } else {
    UserAssetMgr::Instance().AddItemQuantity(goodId, goodNum);
  }
}

void UserAssetMgrExd::AddItemsWithQuality(std::span<const RewardItemCfg> rewards) {
  for (const RewardItemCfg& reward : rewards) AddItemWithQuality(reward.GoodsId, reward.Num);
}

}  // namespace ZtGame
