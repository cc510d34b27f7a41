/*
 * Holds a device-wide cache of level seeds and play logs, and exchanges the two with the AI
 * service. Plays are logged, a win sends the logs, and the answer drops logs and merges its seeds.
 * An entry is open to new answers until it is marked as seen; after that, merging leaves it alone.
 * `Initialize` has to run before saving, and changes reach the file only through `MustSaveCache`.
 */
#include "game/levelgen/level_seed_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "framework/startup/global_info.h"
#include "framework/storage/local_pref_keys.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/config/remote_config_exd.h"
#include "game/data/find_by.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/save_file.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/game_scene_config_mgr.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "game/online/ai_learning_client.h"
#include "game/online/message_json.h"
#include "game/online/telemetry/user_game_info_mgr.h"
#include "game/prelude.h"
#include "platform/clock.h"
#include "schemas/game_busi.pb.h"

namespace ZtGame {
namespace {

// The cache belongs to the device, not to an account.
constexpr int kDeviceUserId = 0;
constexpr int kFirstLoggedLevel = 2;
constexpr int kLastLoggedLevel = 200;
constexpr int kLevelsAskedFor = 5;
constexpr size_t kInfoSize = 3;
constexpr int kSlowestBucket = 11;

bool IsWin(const MTUserGameInfo& log) { return log.result() == UserGameInfoMgr::kWon; }

// Runs when a log is stored and again when it is sent, so a log kept under one account goes out
// with the id of the current one.
void Sign(MTUserGameInfo& log) {
  log.clear_user_id();
  log.set_intuserid(GlobalInfo::Instance().UserId);
}

bool FillSourceIs(EnumTileFillData source) { return RemoteConfigExd::TileFillDataConfig() == static_cast<int>(source); }

// Keeps a count from the cache or the service between 0 and the table's highest id, so -1 becomes
// 0.
int WithinFaceTable(int fillCount) { return std::clamp(fillCount, 0, TileFillGoodsMgr::Instance().MaxFillId()); }

}  // namespace

void LevelSeedManager::Initialize() {
  SaveFile::Load(GetCachePath(kDeviceUserId), SaveFile::UserCachePassword(), cache_);
  loaded_ = true;
  adEndTime = platform::DeviceNow();
  // Runs once, as the flag is kept in local prefs; the seeds go, the play logs stay.
  if (!LocalPrefsHelper::GetBool(LocalPrefKeys::KEY_REMOVE_SEED_OLD_DATA)) {
    LocalPrefsHelper::SetBool(LocalPrefKeys::KEY_REMOVE_SEED_OLD_DATA, true);
    cache_.clear_levelseed();
  }
}

std::string LevelSeedManager::GetCachePath(int userId) { return fmt::format("gamedata/{0}/levelseed{0}.data", userId); }

void LevelSeedManager::MustSaveCache() const {
  // Before loading, the cache is empty, and storing it would overwrite the file.
  if (loaded_) SaveFile::Store(GetCachePath(kDeviceUserId), SaveFile::UserCachePassword(), cache_);
}

bool LevelSeedManager::CanUseAIPromotion() const { return FillSourceIs(EnumTileFillData::AI); }

bool LevelSeedManager::NotCanUseAIPromotion() const { return FillSourceIs(EnumTileFillData::New); }

std::optional<LevelSeed> LevelSeedManager::GetLevelSeed(int levelId) const {
  const MTLevelSeedItem* entry = FindBy(cache_.levelseed(), &MTLevelSeedItem::level, levelId);
  if (!entry) return std::nullopt;
  return LevelSeed{.seed = entry->diff_seed(),
                   .fillCount = WithinFaceTable(entry->fillcount()),
                   .info = {entry->diff_curve(), entry->aibot_value(), entry->diff_level()},
                   .diffValue = entry->diff_value(),
                   .isFromServer = entry->isfromserver()};
}

// An entry that exists keeps its seed, count and difficulty and is only marked, which shuts it to
// `Merge`. `info` is tested only when a new entry is needed.
void LevelSeedManager::SaveLevelSeed(int levelId, int seed, int fillCount, std::span<const int> info, float diffValue) {
  if (MTLevelSeedItem* entry = FindBy(*cache_.mutable_levelseed(), &MTLevelSeedItem::level, levelId)) {
    return entry->set_isseenbyplayer(true);
  }
  if (info.size() != kInfoSize) return;
  MTLevelSeedItem& entry = *cache_.add_levelseed();
  entry.set_level(levelId);
  entry.set_diff_seed(seed);
  entry.set_diff_value(diffValue);
  entry.set_diff_curve(info[0]);
  entry.set_aibot_value(info[1]);
  entry.set_diff_level(info[2]);
  entry.set_isseenbyplayer(true);
  entry.set_fillcount(fillCount);
}

void LevelSeedManager::SaveAIOperationLogData(MTUserGameInfo log) {
  // With 7 as the last finished level, a log for level 6 is dropped and one for 7 is kept.
  const int firstLevel = std::max(kFirstLoggedLevel, UserCacheMgr::Instance().GetLastFinishedLevel());
  if (log.level_id() < firstLevel || log.level_id() > kLastLoggedLevel) return;
  Sign(log);
  // Read before the move below, after which the contents of `log` are unspecified.
  const bool won = IsWin(log);
  *cache_.add_levelaidata() = std::move(log);
  if (won) SendAllAIOperationDataIntegrity();
}

std::optional<MTLevelSeedRequest> LevelSeedManager::BuildRequest() {
  const std::optional<int> maxPass = HighestLevelWon();
  if (!maxPass || GlobalInfo::Instance().UserId <= 0 || !CanUseAIPromotion()) return std::nullopt;
  MTLevelSeedRequest request;
  for (MTUserGameInfo& log : *cache_.mutable_levelaidata()) {
    // Levels beyond the highest win are still being tried, so their logs wait for a later request.
    if (log.level_id() > *maxPass) continue;
    Sign(log);
    *request.add_optlog() = log;
  }
  request.set_lastmaxlevel(std::max(cache_.promotedmaxlevelid(), *maxPass));
  // Asks for the five levels past the highest win, for instance 13 to 17 after 12, and stops at
  // the first level without a row so that the list has no gap.
  for (int level = *maxPass + 1; level <= *maxPass + kLevelsAskedFor; ++level) {
    const MapGameLevelConfig* row = GameMapDataManager::Instance().GetMapGameLevelConfig(level);
    if (!row) break;
    request.add_difftype(row->RealLevelDiffType());
  }
  return request;
}

void LevelSeedManager::SendAllAIOperationDataIntegrity() {
  const std::optional<MTLevelSeedRequest> request = BuildRequest();
  if (!request) return;
  if (AILearningClient* ai = AILearningClient::Instance()) ai->SendLevelInfoToAIModel(*request);
  requestTime_ = platform::DeviceNow();
}

void LevelSeedManager::SyncFromServer(std::string_view replyBytes) {
  HttpForwardResp reply;
  if (!reply.ParseFromString(std::string(replyBytes))) return Log::Warning("A seed answer cannot be read");
  // An empty answer is asked for again at most twice in a row; a third goes on below and restores
  // the allowance.
  if (reply.data().empty() && resendsLeft_ > 0) {
    LogEventHelper::LogEvent("ai_response_no_data");
    --resendsLeft_;
    return SendAllAIOperationDataIntegrity();
  }
  resendsLeft_ = kResends;
  ReportResponseTime();
  MTLevelSeedResponse response;
  if (!MessageJson::ReadStrict(reply.data(), response)) return;

  if (auto& logs = *cache_.mutable_levelaidata(); !logs.empty()) {
    const std::optional<int> maxWin = HighestLevelWon();
    if (!maxWin) return;
    const auto isAnswered = [&](const MTUserGameInfo& log) { return log.level_id() <= *maxWin; };
    logs.erase(std::remove_if(logs.begin(), logs.end(), isAnswered), logs.end());
  }
  // The maximum below needs at least one answer. The logs are dropped before this test, so a
  // readable answer without seeds settles them too.
  if (response.ans().empty()) return;
  cache_.set_promotedmaxlevelid(std::ranges::max(response.ans(), {}, &MTLevelSeedItem::level).level());
  for (const MTLevelSeedItem& answer : response.ans()) Merge(answer);
}

std::optional<int> LevelSeedManager::HighestLevelWon() const {
  std::optional<int> highest;
  for (const MTUserGameInfo& log : cache_.levelaidata()) {
    // An empty optional compares below every value, so the first win always replaces it.
    if (IsWin(log)) highest = std::max(highest, std::optional(log.level_id()));
  }
  return highest;
}

// Reports in buckets of two seconds.
void LevelSeedManager::ReportResponseTime() {
  requestTime_ = std::max(requestTime_, adEndTime);
  const double seconds = (platform::DeviceNow() - requestTime_).TotalSeconds();
  // Less than 2 seconds give 2, and 3 seconds give 2 * 2 = 4, as the cast turns 2.5 into 2; from
  // 10 seconds on, 12 or more is cut to 11.
  const int64_t bucket = std::min<int64_t>(2 * static_cast<int64_t>(seconds * 0.5 + 1), kSlowestBucket);
  LogEventHelper::LogEvent(fmt::format("ai_response_time_{}", bucket));
}

void LevelSeedManager::Merge(const MTLevelSeedItem& answer) {
  MTLevelSeedItem* known = FindBy(*cache_.mutable_levelseed(), &MTLevelSeedItem::level, answer.level());
  if (known && known->isseenbyplayer()) return;
  MTLevelSeedItem& entry = known ? *known : *cache_.add_levelseed();
  // Copies the whole message, so the flags and the count must be set after it.
  entry = answer;
  entry.set_isfromserver(true);
  entry.set_isseenbyplayer(false);
  // The number of kinds is taken only from a level's second answer on.
  entry.set_fillcount(known ? WithinFaceTable(answer.fillcount()) : 0);
}

}  // namespace ZtGame
