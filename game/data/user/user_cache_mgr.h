#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "game/data/messages.h"
#include "platform/date_time.h"
#include "schemas/UserCacheData.pb.h"

namespace ZtGame {

// Owns the player's save record. Changes only mark it dirty; MustSaveCache writes it. Sub-records are handed out to be
// changed in place by their managers, which then call SaveCache.
class UserCacheMgr : public engine::Singleton<UserCacheMgr> {
 public:
  // The file.

  void Initialize();
  // Reads the file, or starts a new record when there is no usable one, and adds whatever the record lacks.
  void LoadCache(int userId);
  // The only query that may be made before the load.
  bool IsUserLocalDataExist() const;
  static std::string GetCachePath(int userId);
  // Marks a loaded record dirty.
  void SaveCache() { dataDirty_ = loaded_; }
  void SaveCache(int /*userId*/) { SaveCache(); }
  bool IsDirty() const { return dataDirty_; }
  // Writes a dirty record. After a failed write it stays dirty.
  void MustSaveCache();
  // Queues MustSaveCache behind the running code, which may still be changing the record.
  void MustSaveCacheSoon();
  const PUserCache& Record() const { return userCache_; }

  // Map levels.

  PLevelCache& LevelCache() { return *userCache_.mutable_level_cache(); }
  // -1 when no level is finished.
  int GetLastFinishedLevel() const;
  int GetCurrentLevel() const;
  int GetCurrentLevelTry() const { return Levels().current_level_try(); }
  void SetLevelId(int levelId);
  void StartNextLevel();
  // Null for a level that was never started or passed.
  PLevelData* GetLevelData(int levelId);
  const PLevelData* GetLevelData(int levelId) const;
  bool IsFinished(int levelId) const { return GetPlayingStatus(levelId) >= PLAYING_FINISHED; }
  EnumPlayingStatus GetPlayingStatus(int levelId) const;
  // Creates no record.
  void UpdateLevelStatus(int levelId, EnumPlayingStatus status);
  // Starts of all map levels.
  int GetPlayingTime() const { return Levels().playingtimes(); }
  int GetPlayingTimeWithLevelId(int levelId) const;
  void IncreasePlayingTime(int levelId);
  // Remembers the faces chosen for the level's board.
  void LevelStart(int levelId, std::span<const int> icons);
  std::optional<std::vector<int>> GetIconsCached(int levelId) const;
  // -1 without a record.
  int GetLevelDiffGrade(int levelId) const;
  // Finishes this level and every level below it, counting a success on each.
  void LevelPassed(int levelId);
  void LevelFailed(int levelId);
  // These count help only until the level's first win.
  void UpdateLevelDataWithUndo(int levelId);
  void UpdateLevelDataWithShuffle(int levelId);
  void UpdateLevelDataWithMatch(int levelId);
  void UpdateLevelDataWithRevive(int levelId);

  // Brain-training levels, named by the map level that they follow.

  EnumPlayingStatus GetBrainLevelStatus(int levelId) const;
  void SetBrainTrainLevelStatus(int levelId, EnumPlayingStatus status);
  // Closes the brain-training levels that the player's map progress has passed without their being offered.
  void FinishPassedBrainLevels();

  // Win streak and stars.

  int StarWinStreak() const { return Levels().winstreak(); }
  void StarWinStreakAdd();
  // A failure leaves no streak; a win after earlier tries starts a new one at 1.
  void StarWinStreakReset(bool isFailed);
  int CurrentStarCount() const { return Levels().current_starcount(); }
  void AddUserStarCount(int count);
  int LevelPassCountCanOpenStarChest() const { return Levels().levelcountpassed(); }
  void AddLevelCountForStar();
  void ClearLevelCountForStar();
  int GetStarBoxCount() const { return userCache_.getstarboxcount(); }
  void AddStarBoxCount();
  // Stars needed for the next star chest, at least 1.
  int GetStarBoxNeedCount() const;
  // The streak and the stars as the JSON text that the server keeps.
  std::string OtherData() const;
  // Takes the values up to the first that cannot be read.
  void UpdateOtherData(std::string_view text);
  int64_t DoubleStarEndTime() const { return userCache_.doublestarendtime(); }
  void SetDoubleStarEndTime(int64_t binaryDate);
  int DoubleStarEndLevelAtLastTime() const { return userCache_.doublestarendlevelatlasttime(); }
  void SetDoubleStarEndLevelAtLastTime(int levelId);

  // Sub-records of other managers.

  PChallengeDatas& ChallengeData() { return *userCache_.mutable_challenge_cache(); }
  PActivityData& ActivityCachedData() { return *userCache_.mutable_activitiesdata(); }
  PPopUIData& RecommendPopUIData() { return *userCache_.mutable_recommendpopuidata(); }
  PPetData& PetCachedData() { return *userCache_.mutable_petdata(); }
  PCardCollection& CardCollectionData() { return *userCache_.mutable_cardcollection(); }
  PRewardAdCache& RewardAdCache() { return *userCache_.mutable_rewardadcache(); }
  PInterstitialAdCache& GetInterstitialAdCache() { return *userCache_.mutable_interstitial_ad_cache(); }
  PUnlockNewItemDatas& UnlockNewItemDatas() { return *userCache_.mutable_unlocknewitems(); }
  // Notes that a kind of special tile has been introduced.
  void ShowNewItemDatasToPlayer(int itemId, int levelId);
  // Null unless the save brought one.
  POceanChestCache* GetOceanChestCache();
  // Null until it is created.
  PLiveCountDownCache* GetLifeCountDownCache();
  PLiveCountDownCache& GetOrCreateLifeCountDownCache() { return *userCache_.mutable_live_count_down_cache(); }

  // Free offers and the shop.

  // Without a stored record the free life is ready.
  PFreeLiveCache GetFreeLiveCache() const;
  void UpdateFreeLiveCache(int64_t nextBinaryDate);
  PShopFreeCoin GetShopFreeCoinCache() const;
  void CheckAndResetShopFreeCoinCount();
  void ShopFreeCoinEarned();
  // Purchases are kept by the store, so nothing is recorded.
  void PurchasedItem(int /*shopConfigId*/, platform::DateTime /*date*/) {}
  bool IsPromotedPackerInAvailableTime(int packShopId) const;

  // Identity.

  int64_t UserId() const { return userCache_.userid(); }
  void SetUserId(int64_t userId);
  int RegisterTime() const { return userCache_.userregistertime(); }
  // Ignores a time of 0 or below.
  void SetRegisterTime(int time);
  // The first start, in unix seconds and as a binary date.
  int ClientRegisterTime() const { return userCache_.clientregistertime(); }
  int64_t UserInitTime() const { return userCache_.userinittime(); }
  const std::string& UserFbId() const { return userCache_.userfbid(); }
  void SetUserFbId(std::string id);
  int UserFbStatus() const { return userCache_.userfbstatus(); }
  void SetUserFbStatus(int status);
  const std::string& CreateOnVersion() const { return userCache_.createonversion(); }
  // The country group and the country: "default" until the remote configuration names one, which then sticks.
  std::string LocateCountry() const;
  std::string UserLocate() const;
  // The test variants that every player is in.
  bool IsALevel() const { return true; }
  int IsAGameAi() const { return 1; }

 private:
  const PLevelCache& Levels() const { return userCache_.level_cache(); }
  void MakeDefaultValue();
  PLevelData& GetOrStartLevel(int levelId);
  PLevelData* GetUnfinishedLevelToChange(int levelId);
  PShopFreeCoin& GetOrCreateShopFreeCoin();

  PUserCache userCache_;
  int currUserId_ = 0;
  bool loaded_ = false;
  bool dataDirty_ = false;
};

}  // namespace ZtGame
