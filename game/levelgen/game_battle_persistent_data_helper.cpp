/*
 * Keeps two sets of counters about the player's results: a stored record that is loaded at start
 * and written back at quit, and a run record that starts empty with each initialization. Game
 * events update both through the small update methods, and the factor methods turn them into
 * signed terms. Their sum is the win/lose value, where streaks of wins pull down and failures,
 * revives and props push up. Initialize has to run before the updates, since it replaces both
 * records.
 */
#include "game/levelgen/game_battle_persistent_data_helper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/json/json.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/util/string_extention.h"
#include "game/data/config/configs.h"
#include "game/data/config/fill_config.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/goods/chest_manager.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/rules/layout.h"
#include "game/prelude.h"
#include "platform/clock.h"
#include "platform/damaged_file.h"
#include "platform/data_folder.h"
#include "platform/files.h"

namespace ZtGame {
namespace {

constexpr char kRecordType[] = "GameBattlePersistentDataForStatistics";
constexpr float kCountedProgress = 0.5f;
constexpr int kAveragedLevels = 10;

// The file names its record's type, so that a foreign file is never taken for an empty record.
struct StatisticsFile {
  std::string Type;
  GameBattlePersistentDataForStatistics Record;
};
ZT_RECORD(StatisticsFile, Type, Record)

std::filesystem::path FilePath() { return platform::DataPath() / "win_lost_statics.bin"; }

// A missing file is normal and gives an empty record. A file that does not parse, or that names
// another type, is handed to the damaged-file handling first and then gives an empty record too,
// so loading does not stop the game.
GameBattlePersistentDataForStatistics Load() {
  try {
    const std::optional<std::string> bytes = platform::ReadFile(FilePath());
    if (!bytes) return {};
    auto file = FromJson<StatisticsFile>(*bytes);
    if (file.Type != kRecordType) throw std::runtime_error("it holds another kind of record");
    return std::move(file.Record);
  } catch (const std::exception& error) {
    platform::SetDamagedFileAside(FilePath(), error.what());
    return {};
  }
}

// Persistent nodes are torn down last, so a failure that a level books at quit is saved too.
class SaveAtQuit : public Component {
  void OnTeardown() override {
    if (const auto* statistics = GameBattlePersistentDataHelper::Existing()) statistics->SaveToLocalData();
  }
};

// Both ends are converted to universal time because the stored dates differ: payments are stamped
// with local time, logins with universal time.
double HoursSince(int64_t binaryDate) {
  return (platform::Now().ToUniversalTime() - platform::DateTime::FromBinary(binaryDate).ToUniversalTime())
      .TotalHours();
}

}  // namespace

void GameBattlePersistentDataForStatistics::Initialize() {
  ContinuousFailureCount = std::max(ContinuousFailureCount, 0);
  ContinuousSuccessCount = std::max(ContinuousSuccessCount, 0);
  LastLoginTime = std::max<int64_t>(LastLoginTime, 0);
  LoginTime = std::max<int64_t>(LoginTime, 0);
  // A pick without a positive level id belongs to no level, so the whole pick is dropped rather
  // than the id alone.
  if (PatternUsed.LevelId <= 0) PatternUsed = {};
}

// Revives outlast a loss, so their term in the win/lose value grows over a series of failed
// attempts and falls back to 0 with the next win.
void GameBattleDataForStatistics::CleanSomeData(bool success) {
  GoodsUserage.clear();
  CollectRewardIndex = 0;
  if (success) ReliveCount = 0;
}

void GameBattlePersistentDataHelper::Initialize() {
  run_ = {};
  stored_ = Load();
  stored_.Initialize();
  // The exchange returns the old flag, so a second Initialize reloads the record without adding a
  // second saving node.
  if (!std::exchange(savesAtQuit_, true)) World::Instance().Root().AddChild("WinLoseRecord").Add<SaveAtQuit>();
}

// A failed write is logged and swallowed; this also runs during teardown, where an exception must
// not escape.
void GameBattlePersistentDataHelper::SaveToLocalData() const {
  try {
    platform::WriteFileAtomically(FilePath(), ToJson(StatisticsFile{kRecordType, stored_}));
  } catch (const std::exception&) {
    LogEventHelper::LogEvent("disk_full");
  }
}

void GameBattlePersistentDataHelper::UpdateGameResult(int levelId, bool success, float progress) {
  if (success) {
    stored_.ContinuousFailureCount = 0;
    ++stored_.ContinuousSuccessCount;
  } else {
    stored_.ContinuousSuccessCount = 0;
    // A loss at 0.4 progress ends the winning streak and does nothing more: the failure counters
    // and the run's counters stay as they are. A loss at exactly 0.5 counts.
    if (progress < kCountedProgress) return;
    ++stored_.LevelData[levelId];
    ++stored_.ContinuousFailureCount;
  }
  run_.CleanSomeData(success);
}

// Stored as universal time: the binary form of a local date is negative, and would read as no login at all.
void GameBattlePersistentDataHelper::UpdateLoginTime() {
  // Moves the previous login into LastLoginTime while storing the new one. Call it once per login,
  // as a second call would make the current login look like the last one.
  stored_.LastLoginTime = std::exchange(stored_.LoginTime, platform::Now().ToUniversalTime().ToBinary());
}

void GameBattlePersistentDataHelper::UpdatePayInfo() { stored_.PaiedLastTime.push_back(platform::Now().ToBinary()); }

std::map<int, int> GameBattlePersistentDataHelper::GetGoodUseInfo() const {
  std::map<int, int> uses;
  for (const int goodsId : run_.GoodsUserage) ++uses[goodsId];
  return uses;
}

// Levels up to 30 give 9 and levels 31 to 50 give 8, whatever the results. It is not const because
// the login term keeps its draw in the run record.
float GameBattlePersistentDataHelper::GetWinLostValue(int levelId) {
  if (levelId <= 30) return 9;
  if (levelId <= 50) return 8;
  return GetContinuousSuccessCountFactor() + GetContinuousFailureCountFactor() +
         GetAverageFailureCount(levelId, kAveragedLevels) + GetInfluencingFactorsOfGoodsUserage() +
         GetInfluencingFactorsOfReliveGame() + GetLoginTimeFactor() + GetPayFactor();
}

float GameBattlePersistentDataHelper::GetContinuousSuccessCountFactor() const {
  const auto wins = static_cast<float>(stored_.ContinuousSuccessCount);
  // A single win does not count yet; two wins give -4 and three give -9.
  return wins >= 2 ? -(wins * wins) : 0;
}

float GameBattlePersistentDataHelper::GetContinuousFailureCountFactor() const {
  const auto failures = static_cast<float>(stored_.ContinuousFailureCount);
  // The first failure gives 0, the second 2 and the fourth 6.
  return failures > 0 ? 2 * failures - 2 : 0;
}

float GameBattlePersistentDataHelper::GetAverageFailureCount(int levelId, int levelCount) const {
  // The walk ends at the number of levels ever failed, not at a level id.
  const int levels = std::min(levelCount, static_cast<int>(stored_.LevelData.size()) - levelId);
  if (levels <= 0) return 0;
  float failures = 0;
  for (int level = levelId; level < levelId + levels; ++level) {
    if (stored_.LevelData.contains(level)) failures += static_cast<float>(stored_.LevelData.at(level));
  }
  const float average = failures / static_cast<float>(levels);
  // Few failures lower the value: an average of 0 gives -5, 0.5 gives -2.5 and 1 gives 0. Between
  // 1 and 2 the term stays 0, and from 2 on it is the average itself.
  if (average >= 0 && average <= 1) return 5 * average - 5;
  return average >= 2 ? average : 0;
}

// Props are counted by ranges of ids, both ends included, so the result depends on the numeric
// order of the goods ids. The counts are signed, and the term turns negative when uses from the
// infinite range prevail.
float GameBattlePersistentDataHelper::GetInfluencingFactorsOfGoodsUserage() const {
  const auto uses = [&](int first, int last) {
    return std::ranges::count_if(run_.GoodsUserage, [&](int id) { return id >= first && id <= last; });
  };
  return static_cast<float>(uses(GoodsIDs::EighthSpaceId, GoodsIDs::MagicHatId) +
                            uses(GoodsIDs::GourGlassId, GoodsIDs::DiceId) -
                            uses(GoodsIDs::EighthSpaceInfiniteId, GoodsIDs::MagicHatInfiniteId));
}

float GameBattlePersistentDataHelper::GetInfluencingFactorsOfReliveGame() const {
  return static_cast<float>(3 * run_.ReliveCount);
}

// Only the first two plays of a run have a login term, and only if an earlier login is known.
// After 48 hours it is 10, then 5. After 8 hours the first play draws -5, 0 or 5, and the second
// gets 10 if the first drew -5. A shorter absence leaves the stored factor, initially 0.
float GameBattlePersistentDataHelper::GetLoginTimeFactor() {
  constexpr double kShortAbsenceHours = 8;
  constexpr double kLongAbsenceHours = 48;
  const int play = run_.PlayerTimes;
  if ((play != 1 && play != 2) || stored_.LastLoginTime < 1) return 0;
  const double hours = HoursSince(stored_.LastLoginTime);
  int& factor = run_.LoginFactor[play - 1];
  if (hours >= kLongAbsenceHours) {
    factor = play == 1 ? 10 : 5;
  } else if (hours >= kShortAbsenceHours && play == 1) {
    // Clamping reduces the draw to its sign, so 0 comes up only when the draw itself is 0.
    factor = 5 * std::clamp(Random::Range(-100, 100), -1, 1);
  } else if (hours >= kShortAbsenceHours && run_.LoginFactor[0] < 0) {
    factor = 10;
  }
  return static_cast<float>(factor);
}

float GameBattlePersistentDataHelper::GetPayFactor() const {
  constexpr double kRecentHours = 24;
  float factor = 0;
  // Older payments keep counting against the sum: one payment within 24 hours and three older ones
  // give 2 - 6 = -4.
  for (const int64_t time : stored_.PaiedLastTime) factor += HoursSince(time) <= kRecentHours ? 2 : -2;
  return factor;
}

float GameBattlePersistentDataHelper::GetOceanChestFactor(const PTileMap* layout) const {
  constexpr int kTries = 3;
  UserCacheMgr& user = UserCacheMgr::Instance();
  const POceanChestCache* progress = user.GetOceanChestCache();
  if (!layout || !progress || progress->current_id() < GoodsIDs::WoodenChest) return 0;
  const LevelOutput* output = FindBy(TableRows<LevelOutput>(Configs::MATCH_TBLEVELOUTPUT), &LevelOutput::level_type,
                                     ToLower(PDifficultyDesc_Name(layout->difficulty_desc())));
  const ChestConfig* chest =
      FindBy(ChestManager::Instance().AllChestConfig(), &ChestConfig::Id, progress->current_id());
  if (!output || !chest) return 0;
  const int retries = std::min(user.GetCurrentLevelTry(), kTries) - 1;
  // Each retry takes a third off the expected pearls, up to two thirds. With 30 pearls, the first
  // try expects 30, the second 20, and the third and later ones 10. The division is in integers,
  // so 10 pearls shrink by 3 a time, to 4.
  const int expected = output->item_2_num - output->item_2_num / kTries * retries;
  // The comparison is strict: pearls that just equal the cost give 0.
  const bool opens = UserAssetMgr::Instance().GetAssetQuantity(GoodsIDs::PearlId) + expected > chest->Pearlcost;
  return opens ? static_cast<float>(chest->Id - GoodsIDs::InitialChest) : 0;
}

}  // namespace ZtGame
