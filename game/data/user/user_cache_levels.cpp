// The records of map levels and brain-training levels.
#include <algorithm>

#include "framework/telemetry/log_event_helper.h"
#include "game/data/config/level_config.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/prelude.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

// Appends without looking for an existing record, so callers must have searched first; otherwise a
// level would get two.
PLevelData& AddRecord(PLevelCache& levels, int levelId, EnumPlayingStatus status) {
  PLevelData& level = *levels.add_level_datas();
  level.set_levelid(levelId);
  level.set_playingstatus(status);
  return level;
}

// Callers must check that the level is not finished yet, or a later win would overwrite the date
// of the first.
void RecordFirstWin(PLevelData& level, platform::DateTime now) {
  level.set_playingstatus(PLAYING_FINISHED);
  level.set_timefirstwin(now.ToBinary());
  level.set_dayofyearonfirstwhen(now.DayOfYear());
  level.set_issync(false);
  LogEventHelper::LogEvent("victory_chest_get");
}

}  // namespace

int UserCacheMgr::GetLastFinishedLevel() const {
  // Takes the highest finished id whatever the order of the records, and gaps do not matter: 1, 2
  // and 5 give 5. Without a finished level the result is -1.
  int last = -1;
  for (const PLevelData& level : Levels().level_datas()) {
    if (level.playingstatus() >= PLAYING_FINISHED) last = std::max(last, level.levelid());
  }
  return last;
}

// After level 7 this is 8. With nothing finished, -1 + 1 = 0 is raised to 1, the first level.
int UserCacheMgr::GetCurrentLevel() const { return std::max(GetLastFinishedLevel() + 1, 1); }

void UserCacheMgr::SetLevelId(int levelId) {
  LevelCache().set_current_level(std::max(levelId, 1));
  SaveCache();
}

void UserCacheMgr::StartNextLevel() {
  PLevelCache& levels = LevelCache();
  // Moves on only from the highest finished level. With 5 finished, a current level of 5 becomes
  // 6, while a replayed 3 or a still unfinished 6 stays. The counters below are reset in either
  // case.
  if (levels.current_level() == GetLastFinishedLevel()) levels.set_current_level(levels.current_level() + 1);
  levels.set_win_opencount(0);
  levels.set_failed_opencount(0);
  levels.set_current_level_try(1);
  SaveCache();
}

// The pointer leads into the cache itself, so whoever changes the record must also see to
// SaveCache. Null when the level has no record.
PLevelData* UserCacheMgr::GetLevelData(int levelId) {
  return FindBy(*LevelCache().mutable_level_datas(), &PLevelData::levelid, levelId);
}

const PLevelData* UserCacheMgr::GetLevelData(int levelId) const {
  return FindBy(Levels().level_datas(), &PLevelData::levelid, levelId);
}

// Does not save a record it adds; its callers here do so after their own changes.
PLevelData& UserCacheMgr::GetOrStartLevel(int levelId) {
  PLevelData* level = GetLevelData(levelId);
  return level ? *level : AddRecord(LevelCache(), levelId, PLAYING_STARTED);
}

EnumPlayingStatus UserCacheMgr::GetPlayingStatus(int levelId) const {
  const PLevelData* level = GetLevelData(levelId);
  return level ? level->playingstatus() : PLAYING_UNSTART;
}

void UserCacheMgr::UpdateLevelStatus(int levelId, EnumPlayingStatus status) {
  PLevelData* level = GetLevelData(levelId);
  // Unlike SetBrainTrainLevelStatus, this does not create a record, so the status of a level never
  // started is dropped.
  if (!level) return;
  level->set_playingstatus(status);
  SaveCache();
}

int UserCacheMgr::GetPlayingTimeWithLevelId(int levelId) const {
  const PLevelData* level = GetLevelData(levelId);
  return level ? level->playtimes() : 0;
}

void UserCacheMgr::IncreasePlayingTime(int levelId) {
  // The total over all levels and the level's own count rise together.
  LevelCache().set_playingtimes(GetPlayingTime() + 1);
  PLevelData& level = GetOrStartLevel(levelId);
  level.set_issync(false);
  level.set_playtimes(level.playtimes() + 1);
  SaveCache();
}

void UserCacheMgr::LevelStart(int levelId, std::span<const int> icons) {
  // Assign replaces the icons of an earlier start instead of adding to them.
  GetOrStartLevel(levelId).mutable_filliconlist()->Assign(icons.begin(), icons.end());
  SaveCache();
}

std::optional<std::vector<int>> UserCacheMgr::GetIconsCached(int levelId) const {
  const PLevelData* level = GetLevelData(levelId);
  // None means that the level has no record; a record without icons gives an empty list.
  if (!level) return std::nullopt;
  return std::vector<int>(level->filliconlist().begin(), level->filliconlist().end());
}

int UserCacheMgr::GetLevelDiffGrade(int levelId) const {
  const PLevelData* level = GetLevelData(levelId);
  return level ? level->diffgrade() : -1;
}

void UserCacheMgr::LevelPassed(int levelId) {
  // Read once, so that all levels first won in this call get the same time.
  const platform::DateTime now = platform::Now();
  // Goes through the lower levels too, so that none stays unfinished below a passed one. If level
  // 2 is only started and 3 has no record, passing 3 finishes 2 through RecordFirstWin and adds 3
  // as finished.
  for (int id = 1; id <= levelId; ++id) {
    PLevelData* level = GetLevelData(id);
    if (!level) {
      // Added as finished already, so the check for a first win below passes over it.
      level = &AddRecord(LevelCache(), id, PLAYING_FINISHED);
      level->set_playtimes(1);
    }
    level->set_successtimes(level->successtimes() + 1);
    // Only a status below finished is raised; a higher one stays as it is.
    if (level->playingstatus() < PLAYING_FINISHED) RecordFirstWin(*level, now);
  }
  SaveCache();
}

void UserCacheMgr::LevelFailed(int levelId) {
  PLevelData* level = GetLevelData(levelId);
  if (!level) return;
  level->set_failtimes(level->failtimes() + 1);
  SaveCache();
}

PLevelData* UserCacheMgr::GetUnfinishedLevelToChange(int levelId) {
  PLevelData* level = GetLevelData(levelId);
  // Returning null for a finished level freezes its counts, so the power-ups and revives of later
  // replays are not added.
  if (!level || level->playingstatus() >= PLAYING_FINISHED) return nullptr;
  SaveCache();
  return level;
}

void UserCacheMgr::UpdateLevelDataWithUndo(int levelId) {
  if (auto* level = GetUnfinishedLevelToChange(levelId)) level->set_powerupundoused(level->powerupundoused() + 1);
}

void UserCacheMgr::UpdateLevelDataWithShuffle(int levelId) {
  if (auto* level = GetUnfinishedLevelToChange(levelId)) level->set_powerupshuffleused(level->powerupshuffleused() + 1);
}

void UserCacheMgr::UpdateLevelDataWithMatch(int levelId) {
  if (auto* level = GetUnfinishedLevelToChange(levelId)) {
    level->set_powerupmagicmatchused(level->powerupmagicmatchused() + 1);
  }
}

void UserCacheMgr::UpdateLevelDataWithRevive(int levelId) {
  if (auto* level = GetUnfinishedLevelToChange(levelId)) level->set_revivecount(level->revivecount() + 1);
}

EnumPlayingStatus UserCacheMgr::GetBrainLevelStatus(int levelId) const {
  // Brain-training levels have a list of their own, so an id may occur here and among the map
  // levels without a clash.
  const PLevelData* level = FindBy(userCache_.braintrain_level_datas(), &PLevelData::levelid, levelId);
  return level ? level->playingstatus() : PLAYING_UNSTART;
}

void UserCacheMgr::SetBrainTrainLevelStatus(int levelId, EnumPlayingStatus status) {
  PLevelData* level = FindBy(*userCache_.mutable_braintrain_level_datas(), &PLevelData::levelid, levelId);
  if (!level) {
    level = userCache_.add_braintrain_level_datas();
    level->set_levelid(levelId);
  }
  level->set_playingstatus(status);
  SaveCache();
}

void UserCacheMgr::FinishPassedBrainLevels() {
  // Progress is measured on the map levels, not on the brain-training ones.
  const int lastFinished = GetLastFinishedLevel();
  for (const BrainGameLevelConfig& row : TableRows<BrainGameLevelConfig>("map_gamelevel_brain")) {
    // With 12 as the last finished level, untouched rows 5 and 10 are finished and row 15 is left.
    // A level already started keeps its status, which also makes repeated calls harmless.
    if (row.LevelId <= lastFinished && GetBrainLevelStatus(row.LevelId) == PLAYING_UNSTART) {
      SetBrainTrainLevelStatus(row.LevelId, PLAYING_FINISHED);
    }
  }
}

}  // namespace ZtGame
