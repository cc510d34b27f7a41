// GameMapDataManager: the map's share of the synchronisation with the server.

#include <algorithm>
#include <limits>

#include "framework/startup/global_info.h"
#include "game/data/find_by.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/synced_date.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/prelude.h"
#include "schemas/game_sync.pb.h"

namespace ZtGame {
namespace {

PSyncGameLevel ToServerLevel(const PLevelData& record) {
  PSyncGameLevel level;
  level.set_levelid(record.levelid());
  level.set_playingstatus(record.playingstatus());
  // SyncDataToServer passes in finished levels only, and such a level was played and won at least
  // once, so a missing count is raised to 1.
  level.set_playtimes(std::max(record.playtimes(), 1));
  // A date that converts to negative seconds is sent as 0.
  level.set_timefirstwin(std::max<int64_t>(SyncedDate::ToUnixSeconds(record.timefirstwin()), 0));
  level.set_dayofyearonfirstwhen(record.dayofyearonfirstwhen());
  level.set_successtime(std::max(record.successtimes(), 1));
  level.set_failtime(std::max(record.failtimes(), 0));
  return level;
}

// Stands in for a passed level of which the server has no record.
PSyncGameLevel WonAtFirstTry(int levelId) {
  // The fields not set here keep the protobuf default of 0, so the first win carries no date.
  PSyncGameLevel level;
  level.set_levelid(levelId);
  level.set_playingstatus(PLAYING_FINISHED);
  level.set_playtimes(1);
  level.set_successtime(1);
  return level;
}

}  // namespace

PSyncChangesGameLevel GameMapDataManager::SyncDataToServer() const {
  UserCacheMgr& cache = UserCacheMgr::Instance();
  PSyncChangesGameLevel message;
  message.set_userid(static_cast<int>(GlobalInfo::Instance().UserId));
  message.set_currentmaxlevel(cache.GetLastFinishedLevel());
  // mutable_props would create the field by being called, so it is reached only when there is
  // something to send; the same holds for the pets.
  if (auto props = UserAssetMgr::Instance().SyncDataToServer()) *message.mutable_props() = std::move(*props);
  if (auto pets = PetDataManager::Instance().SyncDataToServer()) *message.mutable_pets() = std::move(*pets);
  message.set_otherdata(cache.OtherData());
  for (const PLevelData& record : cache.LevelCache().level_datas()) {
    // The sync mark is only read here. It is set once the server names the levels it took, so
    // levels that were never confirmed go out again with the next message.
    if (!record.issync() && record.playingstatus() >= PLAYING_FINISHED)
      *message.add_gamelevels() = ToServerLevel(record);
  }
  return message;
}

void GameMapDataManager::ServerToClientData(std::span<const int> levelIds) {
  if (levelIds.empty()) return;
  UserCacheMgr& cache = UserCacheMgr::Instance();
  for (const int levelId : levelIds) {
    // An id without a local record is skipped; no record is created for it.
    if (PLevelData* record = cache.GetLevelData(levelId)) record->set_issync(true);
  }
  cache.SaveCache();
}

void GameMapDataManager::ServerToClientData(const PSyncChangesGameLevelRsp& message) {
  // Row i is level i + 1, so the table size is the highest playable level: a server maximum of 120
  // with 100 rows gives 100.
  const int lastLevel = std::min(message.currentmaxlevel(), static_cast<int>(GetMapGameLevelConfig().size()));
  // This must come before the clearing below, or an empty answer would wipe the local records.
  if (message.gamelevels().empty() || lastLevel < 1) return;

  UserCacheMgr& cache = UserCacheMgr::Instance();
  enterLevelId_ = 0;
  cache.LevelCache().clear_level_datas();
  // Each level booked in the loop adds its plays to this total, so without the reset the old plays
  // would be counted as well.
  cache.LevelCache().set_playingtimes(0);
  for (int levelId = 1; levelId <= lastLevel; ++levelId) {
    const PSyncGameLevel* level = FindBy(message.gamelevels(), &PSyncGameLevel::levelid, levelId);
    ServerToClientData(level ? *level : WonAtFirstTry(levelId));
  }
  cache.FinishPassedBrainLevels();
  cache.SetLevelId(lastLevel + 1);
}

void GameMapDataManager::ServerToClientData(const PSyncGameLevel& level) {
  if (level.levelid() <= 0) return;
  UserCacheMgr& cache = UserCacheMgr::Instance();
  PLevelCache& levels = cache.LevelCache();
  PLevelData* record = cache.GetLevelData(level.levelid());
  // Only a new record gets a success count here; an existing one keeps its own.
  if (!record) {
    record = levels.add_level_datas();
    record->set_levelid(level.levelid());
    record->set_successtimes(1);
  }
  record->set_playingstatus(static_cast<EnumPlayingStatus>(level.playingstatus()));
  record->set_playtimes(level.playtimes());
  record->set_dayofyearonfirstwhen(level.dayofyearonfirstwhen());
  record->set_timefirstwin(SyncedDate::FromUnixSeconds(level.timefirstwin()));
  // The data came from the server, so SyncDataToServer need not send it back.
  record->set_issync(true);

  // The sum is formed in 64 bits and then clamped, because two large int counts could overflow.
  const int64_t totalPlays = int64_t{levels.playingtimes()} + level.playtimes();
  levels.set_playingtimes(static_cast<int>(std::clamp<int64_t>(totalPlays, 0, std::numeric_limits<int>::max())));
  // A finished level 7 makes 8 the current level, an unfinished one keeps 7. The latest call
  // decides, so a full replacement has to book its levels in ascending order.
  levels.set_current_level(level.levelid() + (level.playingstatus() >= PLAYING_FINISHED ? 1 : 0));
  cache.SaveCache();
}

}  // namespace ZtGame
