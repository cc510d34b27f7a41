/*
 * Keeps one protobuf log that grows during a level and is sent on request. StartGame empties the
 * lists and resets the outcome, the recording calls then append taps, props and tiles, GameResult
 * stores the outcome and MTSendUserBehaviorInfo hands the log to the AI client. The start tiles
 * and the data source must therefore be given after StartGame. Recording goes on when
 * `isSendInfo_` is off; only the sending stops.
 */
#include "game/online/telemetry/user_behavior_mgr.h"

#include "framework/startup/global_info.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/messages.h"
#include "game/online/ai_learning_client.h"
#include "game/prelude.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "schemas/VozozIzadAI.pb.h"

namespace ZtGame {
namespace {

constexpr int kLastSentLevel = 70;

std::int64_t UnixNow() { return platform::TheClock().DeviceUtcNow().ToUnixSeconds(); }

void Append(google::protobuf::RepeatedPtrField<MTTileBaseInfo>& list, std::span<const LoggedTile> tiles) {
  for (const LoggedTile& tile : tiles) {
    MTTileBaseInfo& info = *list.Add();
    info.set_num(tile.number);
    info.set_type(tile.face);
  }
}

}  // namespace

UserBehaviorMgr::UserBehaviorMgr() : log_(std::make_unique<MTUserBehaviorNew>()) {}

// Defined here because the header only forward-declares the message, and the unique pointer needs
// the complete type to delete it.
UserBehaviorMgr::~UserBehaviorMgr() = default;

void UserBehaviorMgr::Initialize() { log_->Clear(); }

// The values of SetLevelInfo and SetSlotTileCount are not reset, so they last until they are set
// again.
void UserBehaviorMgr::StartGame(int level, int fillId, TileGameType tileGameType) {
  lastTileNumber_ = 0;
  log_->clear_clicknumber();
  log_->clear_propinfolist();
  log_->clear_starttilelist();
  log_->set_levelid(level);
  log_->set_fillid(fillId);
  log_->set_group(1);
  log_->set_result(0);
  log_->set_revive(0);
  log_->set_starttime(UnixNow());
  log_->set_endtime(0);
  // Level 70 is still sent, 71 is not. This assignment overrides an earlier NoSendInfo, which must
  // thus be called after StartGame.
  isSendInfo_ = tileGameType == TileGameType::Normal && level <= kLastSentLevel &&
                GameCommonConfigMgr::Instance().GameCommonConfig().SendUserBehavior == 1;
}

void UserBehaviorMgr::RecordStartInfo(std::span<const LoggedTile> tiles) {
  Append(*log_->mutable_starttilelist(), tiles);
}

void UserBehaviorMgr::SetLevelInfo(float diff, int seed, int fillCount) {
  log_->set_diffvalue(diff);
  log_->set_seed(seed);
  log_->set_fillcount(fillCount);
}

void UserBehaviorMgr::SetDataSource(int dataGroup) { log_->set_group(dataGroup); }

void UserBehaviorMgr::ClickTile(int tileNumber) {
  log_->add_clicknumber(tileNumber);
  lastTileNumber_ = tileNumber;
}

void UserBehaviorMgr::ClickProp(int propId, std::span<const int> select, std::span<const LoggedTile> itemList) {
  MTPropInfo& use = *log_->add_propinfolist();
  // Ties the prop to the tap before it, so that a replay knows when to apply it: after taps on 12
  // and 7 it stores 7, and before the first tap 0.
  use.set_tilenumber(lastTileNumber_);
  use.set_propid(propId);
  use.mutable_selecttile()->Add(select.begin(), select.end());
  Append(*use.mutable_tileinfo(), itemList);
}

// A flag, not a count: a second revive changes nothing.
void UserBehaviorMgr::GameRevive() { log_->set_revive(1); }

void UserBehaviorMgr::SetSlotTileCount(int tileCount) { log_->set_slottilecount(tileCount); }

void UserBehaviorMgr::GameResult(bool result) {
  log_->set_result(result ? 1 : 0);
  log_->set_endtime(UnixNow());
}

void UserBehaviorMgr::MTSendUserBehaviorInfo() {
  if (!isSendInfo_) return;
  // Zero means that GameResult has not been called, as for a level left early; such a log gets the
  // current time and keeps the result 0 from StartGame. An end time already set is kept.
  if (log_->endtime() == 0) log_->set_endtime(UnixNow());
  log_->set_userid(GlobalInfo::Instance().UniqueUserID);
  if (AILearningClient* ai = AILearningClient::Instance()) {
    ai->SendAILog(*log_, "Tovanji_Behavior_" + classifyGroup_ + platform::App().Version);
  }
}

}  // namespace ZtGame
