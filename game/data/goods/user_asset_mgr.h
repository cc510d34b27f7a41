#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/singleton.h"
#include "game/data/config/reward_config.h"
#include "game/data/messages.h"
#include "platform/date_time.h"
#include "schemas/UserAssetData.pb.h"

namespace game::match3::sync {
class PPlayProp;
class PSyncPlayerGameProps;
class PSyncPlayerGamePropsResp;
}  // namespace game::match3::sync

namespace ZtGame {

// A quantity of a counted good.
struct UserAssetItem {
  bool ForceUnlocked = false;
  int id = 0;
  int64_t Quantity = 0;
  int64_t QuantitySum = 0;  // all ever received
  bool isSync = false;
};

// A good that is unlimited until its end time.
struct UserAssetInfiniteItem {
  platform::DateTime EndTime;
  bool ForceUnlocked = false;
  int ID = 0;
  platform::DateTime StartTime;
};

// Owns the player's inventory and writes it at every change.
class UserAssetMgr : public engine::Singleton<UserAssetMgr> {
 public:
  void Initialize() { LoadCache(currUserId_); }
  // Without a usable file the player gets the starting goods, which are first written with the first change.
  void LoadCache(int userId);
  void MakeDefaultValue();
  static std::string GetCachePath(int userId);
  void SaveCache() const { SaveCache(currUserId_); }
  void SaveCache(int userId) const;

  // Counted goods.

  int64_t GetAssetQuantity(int id) const;
  bool IsAssetQuantityEnough(int id, int64_t amount) const;
  // Adds minutes for a timed good; a negative quantity subtracts. Posts E_NOTIFY_ASSET_UPDATE.
  void AddItemQuantity(int id, int64_t quantity);
  // False, with nothing changed or posted, when the player does not hold that much.
  bool ExpendAsset(int id, int64_t amount);
  // As ExpendAsset, and queues E_NOTIFY_COIN_UPDATE with the coins spent.
  bool ExpendCoin(int64_t amount);
  // Sets the quantity without an event and without counting it as received.
  void UpdateAssetQuantity(int id, int64_t quantity);
  // Makes a held good usable below its unlock level.
  void ForceUnlockAsset(int id);
  bool IsForceUnlocked(int id) const;

  // Timed goods.

  // Extends a running good or starts it anew.
  void AddInfiniteItemTime(int id, int64_t minutes);
  // True also when its time has run out.
  bool IsInfiniteItem(int id) const;
  bool IsInfiniteItemInTime(int id) const;
  std::optional<UserAssetInfiniteItem> GetTimeTypeAssetItem(int id) const;

  // The server's copy, which knows only counted goods.

  // Nothing for an empty inventory.
  std::optional<PSyncPlayerGameProps> SyncDataToServer() const;
  void ServerToClientData(const PSyncPlayerGamePropsResp& message);
  void ServerToClientData(const PPlayProp& prop);

 private:
  void TakeServerProp(const PPlayProp& prop);

  // Kept in its stored form, so that fields written by other versions survive.
  PUserAsset inventory_;
  int currUserId_ = 0;
};

namespace UserAssetMgrExd {

// Grants one reward. An id of 0 or below gives nothing, and a pet egg gives one egg whatever the number.
void AddItemWithQuality(int goodId, int64_t goodNum);
// Grants each of the rewards in turn.
void AddItemsWithQuality(std::span<const RewardItemCfg> rewards);

}  // namespace UserAssetMgrExd
}  // namespace ZtGame
