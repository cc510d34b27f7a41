/*
 * Keeps lasting play counters and one record that is reused for each map level. Initialize loads
 * the counters and counts the run, StartGame stamps the level, the Record methods add its
 * difficulty and data source, and MTSendUserGameInfo completes the record from the board before
 * passing it to the AI client and the level-seed cache. The counters change in memory only and
 * reach storage when SaveGameInfo is called.
 */
#include "game/online/telemetry/user_game_info_mgr.h"

#include "framework/json/json.h"
#include "framework/startup/global_info.h"
#include "framework/storage/local_prefs_helper.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/level_seed_manager.h"
#include "game/online/ai_learning_client.h"
#include "game/online/telemetry/board_reporter.h"
#include "game/prelude.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "schemas/VozozIzadAI.pb.h"

namespace ZtGame {

ZT_RECORD(LocalUserGameInfo, sessionId, todayTime, todayId, timestamp, gameOverTime, propUndo, propMatch, propRefresh,
          totalGameTime)

namespace {

constexpr char kCountersKey[] = "usergameInfokey";
constexpr float kMinute = 60;
constexpr float kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * 60 * 60;

std::int64_t UnixNow() { return platform::TheClock().UtcNow().ToUnixSeconds(); }

}  // namespace

UserGameInfoMgr::UserGameInfoMgr() : record_(std::make_unique<MTUserGameInfo>()) {}

UserGameInfoMgr::~UserGameInfoMgr() = default;

void UserGameInfoMgr::Initialize() {
  playLevelCount_ = 0;
  // If no counters can be read from the stored text, all start at zero with the present as their
  // creation time.
  counters_ = TryFromJson<LocalUserGameInfo>(LocalPrefsHelper::GetString(kCountersKey, ""))
                  .value_or(LocalUserGameInfo{.todayTime = UnixNow()});
  if (counters_.todayTime <= UnixNow() - kDay) counters_.todayId = 0;
  // From here on the session number is positive, which SaveGameInfo takes as the sign that the
  // counters were loaded.
  ++counters_.sessionId;
  ++counters_.todayId;
  record_->Clear();
}

void UserGameInfoMgr::SaveGameInfo() const {
  const bool initialized = counters_.sessionId > 0;  // Saving before that would wipe the stored counters.
  if (initialized) LocalPrefsHelper::SetString(kCountersKey, ToJson(counters_));
}

void UserGameInfoMgr::StartGame() {
  const std::int64_t now = UnixNow();
  // Hours since the last level started or ended, so 5400 seconds give 1.5. It must be worked out
  // before the next line overwrites that time, and is left out when no level has been played yet.
  if (counters_.gameOverTime > 0) record_->set_timevalue((now - counters_.gameOverTime) / kHour);
  // The end time is set as well, so that RecordEndTime has a starting point for a revived level
  // whose first stretch was not recorded.
  counters_.timestamp = counters_.gameOverTime = now;
  record_->set_session_id(counters_.sessionId);
  record_->set_today_id(counters_.todayId);
  record_->set_timestamp(now);
  // The first level of a run has depth 1, since Initialize sets the count to zero.
  record_->set_session_depth(++playLevelCount_);
  // Decided anew for each level, so NoSendInfo has an effect only when called after this.
  isSendInfo_ = GameCommonConfigMgr::Instance().GameCommonConfig().SendUserGameInfo == 1;
}

void UserGameInfoMgr::RecordDiffInfo(int curve, int aibotValue, int diffLevel, int diffSeed, float diffValue,
                                     int fillCount) {
  record_->set_diff_curve(curve);
  record_->set_aibot_value(aibotValue);
  record_->set_diff_level(diffLevel);
  record_->set_diff_seed(diffSeed);
  record_->set_diff_value(diffValue);
  record_->set_fillcount(fillCount);
}

void UserGameInfoMgr::RecordDataSource(int dataGroup, int dataSource) {
  record_->set_data_group(dataGroup);
  record_->set_data_source(dataSource);
}

void UserGameInfoMgr::PropBuyCount(int propId) {
  switch (propId) {
    case GoodsIDs::GourGlassId: ++counters_.propUndo; break;
    case GoodsIDs::MagicWandId: ++counters_.propMatch; break;
    // Every prop other than the two above is counted as a refresh.
    default: ++counters_.propRefresh;
  }
}

void UserGameInfoMgr::MTSendUserGameInfo(int result) {
  const std::optional<BoardFacts> board = BoardReporter::Current();
  // Leaves before anything is changed, so a call outside a level does not add to the play time.
  if (!board) return;
  record_->set_result(result);
  RecordPlayer();
  RecordBoard(*board);
  RecordEndTime(board->failedCount > 0);

  AILearningClient* ai = AILearningClient::Instance();
  if (isSendInfo_ && ai) ai->SendAILog(*record_, "TovanjiGameInfo" + platform::App().Version);
  LevelSeedManager::Instance().SaveAIOperationLogData(*record_);
}

void UserGameInfoMgr::RecordPlayer() {
  record_->set_user_id(GlobalInfo::Instance().Deviceid());
  record_->set_registration_time(UserCacheMgr::Instance().ClientRegisterTime());
  record_->set_locate(UserCacheMgr::Instance().UserLocate());
  record_->set_language(platform::ThisDevice().Language.Name);
  // The record is reused, so without clearing, three more amounts would be appended with each
  // level. Their order is undo, match, refresh.
  record_->clear_item_buy_amount();
  for (const int count : {counters_.propUndo, counters_.propMatch, counters_.propRefresh})
    record_->add_item_buy_amount(count);
}

void UserGameInfoMgr::RecordBoard(const BoardFacts& board) {
  record_->set_level_id(board.levelId);
  record_->set_map_id(board.fillId);
  record_->set_revive(board.failedCount > 0 ? 1 : 0);
  record_->set_retry_time(UserCacheMgr::Instance().GetPlayingTimeWithLevelId(board.levelId));
  record_->set_tile_total(board.partTileCount);
  // Despite the field's name this is a number of tiles, not a fraction: 90 in all, with 4 in the
  // slot and 26 on the board, gives 60.
  record_->set_completion_rate(board.partTileCount - board.validSlotTiles - board.tilesOnBoard);
  record_->mutable_item_all()->Assign(board.propUses.begin(), board.propUses.end());
}

void UserGameInfoMgr::RecordEndTime(bool revived) {
  const std::int64_t now = UnixNow();
  // Always measured from the start of the level. If a level is lost after 300 seconds, revived and
  // ended at 480, the duration goes from 5 to 8 minutes, while the total gains 5 and then only 3.
  record_->set_duration((now - counters_.timestamp) / kMinute);
  // A revived level may have ended once already, and that stretch is in the total.
  counters_.totalGameTime += revived ? (now - counters_.gameOverTime) / kMinute : record_->duration();
  // Moved only after the total is updated, since a revived level's last stretch is measured from
  // the old value.
  counters_.gameOverTime = now;
  record_->set_total_game_duration(counters_.totalGameTime);
}

}  // namespace ZtGame
