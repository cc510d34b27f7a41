/*
 * Reads the level and chapter tables for the player's country group and books the results of play
 * in the user cache, which holds the lasting state. A play runs from StartGameToRecord to
 * LevelPassed or LevelFailed; a win also updates the double-star window and the brain-training
 * status and, for the current level, moves the player on. The double-star checks load the window
 * from the cache, alter that copy and store it if it differs. The object itself keeps only the
 * merged level tables and the highest unfinished level entered.
 */
#include "game/data/map/game_map_data_manager.h"

#include <algorithm>

#include "framework/events/zt_event_center.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/ranges.h"
#include "game/data/map/map_settings.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/prelude.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

constexpr char kLevelTablePrefix[] = "map_gamelevel_";

UserCacheMgr& Cache() { return UserCacheMgr::Instance(); }

std::span<const MapGameLevelConfig> LevelTableOf(const std::string& group) {
  return TableRows<MapGameLevelConfig>(kLevelTablePrefix + group);
}

std::string CountryGroup() {
  using namespace StrCountry;
  std::string group = Cache().LocateCountry();
  const bool hasOwnTable = group == Country_default || group == Country_mx || group == Country_us;
  // A country without a table of its own gets Country_br, not Country_default.
  return hasOwnTable ? group : Country_br;
}

// The group's own levels, followed by the default levels beyond them.
std::vector<MapGameLevelConfig> MergedLevelTable(std::span<const MapGameLevelConfig> own,
                                                 std::span<const MapGameLevelConfig> fallback) {
  std::vector<MapGameLevelConfig> rows(own.begin(), own.end());
  // The cut is by level id, not by row count: with own levels 1 to 50 and default levels 1 to 80,
  // the rows for 51 to 80 are appended.
  const int lastOwn = rows.empty() ? 0 : std::ranges::max(rows, {}, &MapGameLevelConfig::LevelId).LevelId;
  for (const MapGameLevelConfig& row : fallback) {
    if (row.LevelId > lastOwn) rows.push_back(row);
  }
  return rows;
}

// The goods id of the fish to be saved: the battle pet stands in, unless the level gives away the egg of its own fish.
std::optional<int> FishOf(const MapGameLevelConfig& level) {
  if (level.GameType != static_cast<int>(EnumGameFeature::SaveFish)) return std::nullopt;
  const auto keys = TableRows<SaveFishKeyConfig>("match_tbsavefishkeyconfig");
  const SaveFishKeyConfig* key = FindBy(keys, &SaveFishKeyConfig::LevelId, level.SaveFishLevelId);
  if (!key) return std::nullopt;

  const bool givesEgg = std::ranges::any_of(
      level.Rewards, [](const RewardItemCfg& reward) { return EnumGoodTypeRange::PetEggs.IsIn(reward.GoodsId); });
  const int battlePetId = PetDataManager::Instance().GetBattlePetId();
  // A battle pet id of 0 or less counts as none, and the key row's FishType is used.
  return !givesEgg && battlePetId > 0 ? battlePetId : key->FishType;
}

// Winning a map level makes its brain-training game due; winning that game finishes it.
void AdvanceBrainLevel(int levelId) {
  const auto brainLevels = TableRows<BrainGameLevelConfig>("map_gamelevel_brain");
  if (!FindBy(brainLevels, &BrainGameLevelConfig::LevelId, levelId)) return;
  // The status is read once, before either write. Reading it again for the second test would take
  // a level from unstarted to finished in a single win.
  const EnumPlayingStatus status = Cache().GetBrainLevelStatus(levelId);
  if (status == PLAYING_UNSTART) Cache().SetBrainTrainLevelStatus(levelId, PLAYING_STARTED);
  if (status == PLAYING_STARTED) Cache().SetBrainTrainLevelStatus(levelId, PLAYING_FINISHED);
}

DoubleStarWindow StoredWindow() { return {Cache().DoubleStarEndTime(), Cache().DoubleStarEndLevelAtLastTime()}; }

void StoreWindow(const DoubleStarWindow& window) {
  // The window is checked on every win and loss but seldom changes, so an equal one is not written
  // back.
  if (window == StoredWindow()) return;
  Cache().SetDoubleStarEndTime(window.endTime);
  Cache().SetDoubleStarEndLevelAtLastTime(window.countedFrom);
}

}  // namespace

// If the window ran out in the meantime, the next one is counted from the last finished level.
void GameMapDataManager::Initialize() { CheckWhetherOrNotDoubleStarTimeOut(Cache().GetLastFinishedLevel()); }

std::span<const MapGameLevelConfig> GameMapDataManager::GetMapGameLevelConfig() {
  const std::string group = CountryGroup();
  const auto fallback = LevelTableOf(StrCountry::Country_default);
  if (group == StrCountry::Country_default) return fallback;
  const auto own = LevelTableOf(group);
  // An existing entry is left alone, so each pair of tables is merged once. Nodes of a std::map do
  // not move, so spans and row pointers handed out earlier stay valid when another pair is added.
  const auto [merged, isNew] = mergedTables_.try_emplace({own.data(), fallback.data()});
  if (isNew) merged->second = MergedLevelTable(own, fallback);
  return merged->second;
}

const MapGameLevelConfig* GameMapDataManager::GetMapGameLevelConfig(int levelId) {
  return FindBy(GetMapGameLevelConfig(), &MapGameLevelConfig::LevelId, levelId);
}

std::span<const MapChapterConfig> GameMapDataManager::GetMapChapterConfig() const {
  return TableRows<MapChapterConfig>(Configs::MAP_CHAPTERS_CONFIG);
}

const MapChapterConfig* GameMapDataManager::GetMapChapterConfig(int levelId) const {
  const MapChapterConfig* found = nullptr;
  for (const MapChapterConfig& chapter : GetMapChapterConfig()) {
    // The last matching row wins, so the chapters must be sorted by StartLevel. The first row is
    // taken unconditionally as the answer for levels before it.
    if (!found || chapter.StartLevel <= levelId) found = &chapter;
  }
  return found;
}

int GameMapDataManager::MaxLevelId() const {
  const auto chapters = GetMapChapterConfig();
  return chapters.empty() ? -1 : chapters.back().EndLevel;
}

int GameMapDataManager::StartLoadingAdLevelId() {
  int levelId = 0;
  for (const MapGameLevelConfig& level : GetMapGameLevelConfig()) {
    if (level.FreeRevive == 1) levelId = level.LevelId;
  }
  return levelId;
}

int GameMapDataManager::GetCurrentPlayingLevel() const { return Cache().GetCurrentLevel(); }

bool GameMapDataManager::IsLevelFinished(int levelId) const { return Cache().IsFinished(levelId); }

MapLevelData GameMapDataManager::GetNextGameLevelData() {
  const int last = Cache().GetLastFinishedLevel();
  if (last <= 0) return {.LevelId = 1};
  // The brain-training game belongs to the level already won, so its id is `last` and not the one
  // after it.
  if (Cache().GetBrainLevelStatus(last) == PLAYING_STARTED) {
    return {.LevelId = last, .GameType = EnumGameFeature::BrainTrain};
  }
  MapLevelData next{.LevelId = last + 1};
  if (const MapGameLevelConfig* row = GetMapGameLevelConfig(next.LevelId)) {
    next.GameType = static_cast<EnumGameFeature>(row->GameType);
    next.IsSolid = row->IsSolid > 0;
  }
  return next;
}

std::vector<std::string> GameMapDataManager::GetNextFishIdFromLevel(int fromLevel, int fishCount) {
  std::vector<std::string> icons;
  const int lastLevel = MaxLevelId();
  for (const MapGameLevelConfig& level : GetMapGameLevelConfig()) {
    // Stopping here relies on rows in ascending level order. Levels beyond the last chapter are
    // left out even if the table has them.
    if (level.LevelId > lastLevel || std::ssize(icons) >= fishCount) break;
    if (level.LevelId < fromLevel) continue;
    const std::optional<int> fishId = FishOf(level);
    const GoodsConfig* fish = fishId ? GoodsMgr::Instance().GetGoodsItemById(*fishId) : nullptr;
    // A level without a fish, or whose fish has no goods row, is passed over and does not count
    // towards fishCount.
    if (fish) icons.push_back(fish->Image2);
  }
  return icons;
}

int GameMapDataManager::GetPetFirstShowLevelId(int eggId) {
  for (const MapGameLevelConfig& level : GetMapGameLevelConfig()) {
    if (FindBy(level.Rewards, &RewardItemCfg::GoodsId, eggId)) return level.LevelId;
  }
  return -1;
}

GameMapDataManager::NextMilestone GameMapDataManager::GetNextMilestone(int playingLevelId) const {
  const int current = GetCurrentPlayingLevel();
  // With current level 12, a playingLevelId of 11 gives finishedLevel 11 and any other id gives
  // 12; the milestone holds 11 in both cases.
  return {.finishedLevel = playingLevelId == current - 1 ? current - 1 : current,
          .mileStone = {.FinishedLevelId = current - 1}};
}

void GameMapDataManager::StartGameToRecord(int levelId) {
  Cache().IncreasePlayingTime(levelId);
  // Replays of finished levels count as plays but do not raise the entered level.
  if (!Cache().IsFinished(levelId)) enterLevelId_ = std::max(enterLevelId_, levelId);
}

void GameMapDataManager::LevelPassed(int levelId) {
  // The order matters: closing first clears an expired window and sets countedFrom to this level.
  // With a positive step the same win then cannot open the next window, since levelId is still
  // below levelId plus the step.
  CheckWhetherOrNotDoubleStarTimeOut(levelId);
  CheckWhetherOrNotDoubleStarTimeStart(levelId);
  // Taken before the cache books the win, so it describes the state in which the level was played.
  // A replay or a brain-training win of an earlier level gives false and does not advance the
  // player.
  const bool wasCurrent = levelId == GetCurrentPlayingLevel();
  Cache().LevelPassed(levelId);
  AdvanceBrainLevel(levelId);
  if (wasCurrent) {
    Cache().StartNextLevel();
    ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_FINISHED_GAME_LEVEL, levelId);
  }
  Cache().MustSaveCacheSoon();
}

void GameMapDataManager::LevelFailed(int levelId) {
  Cache().LevelFailed(levelId);
  // A loss can close a window that has run out but does not open one; that takes a win.
  CheckWhetherOrNotDoubleStarTimeOut(levelId);
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_FAIL_GAME_LEVEL, levelId);
  Cache().MustSaveCacheSoon();
}

bool GameMapDataManager::IsFirstWinInNowDay(int passedLevel) const {
  const auto firstWonToday = [today = platform::Now().DayOfYear()](const PLevelData& level) {
    return level.dayofyearonfirstwhen() == today && level.playingstatus() >= PLAYING_FINISHED;
  };
  const PLevelData* passed = Cache().GetLevelData(passedLevel);
  const auto& levels = Cache().LevelCache().level_datas();
  // The passed level must itself match, so a count of 1 means that no other level does.
  return passed && firstWonToday(*passed) && std::count_if(levels.begin(), levels.end(), firstWonToday) == 1;
}

DoubleStarStatus GameMapDataManager::IsDoubleBlueStar(int levelId) const {
  return StoredWindow().Status(levelId, MapSettings::DoubleStar(), platform::Now());
}

void GameMapDataManager::CheckWhetherOrNotDoubleStarTimeOut(int levelId) {
  DoubleStarWindow window = StoredWindow();
  window.CloseIfOver(levelId, platform::Now());
  StoreWindow(window);
}

void GameMapDataManager::CheckWhetherOrNotDoubleStarTimeStart(int levelId) {
  DoubleStarWindow window = StoredWindow();
  window.OpenIfDue(levelId, MapSettings::DoubleStar(), platform::Now());
  StoreWindow(window);
}

bool GameMapDataManager::HasLevelRewardConfig(int levelId) {
  const MapGameLevelConfig* level = GetMapGameLevelConfig(levelId);
  return level && !level->Rewards.empty();
}

bool GameMapDataManager::CanTakeLevelReward(int levelId) {
  // Tests for equality, so a level already at PLAYING_REWARDED no longer qualifies and its reward
  // is not offered again.
  return Cache().GetPlayingStatus(levelId) == PLAYING_FINISHED && HasLevelRewardConfig(levelId);
}

std::vector<RewardItemCfg> GameMapDataManager::GetLevelReward(int levelId) {
  if (levelId <= 0) return {};
  // The level is marked before its goods are added. Whether a reward is due is not tested here,
  // which is why CanTakeLevelReward must come first.
  Cache().UpdateLevelStatus(levelId, PLAYING_REWARDED);
  const MapGameLevelConfig* level = GetMapGameLevelConfig(levelId);
  if (!level) return {};
  UserAssetMgrExd::AddItemsWithQuality(level->Rewards);
  return level->Rewards;
}

int GameMapDataManager::GetLevelByRewardCount(int n) {
  int levelId = 0;
  for (const MapGameLevelConfig& level : GetMapGameLevelConfig()) {
    // If levels 3, 7 and 12 have rewards, n = 2 gives 7, n = 5 runs out of rows and gives 12, and
    // n = 0 gives 0.
    if (n <= 0) break;
    if (level.Rewards.empty()) continue;
    levelId = level.LevelId;
    --n;
  }
  return levelId;
}

}  // namespace ZtGame
