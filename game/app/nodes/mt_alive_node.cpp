/*
 * Counts ten-second periods from the first frame on, and sends the count to the action log at
 * every change of focus and at teardown, followed by a request to upload.
 */
#include "game/app/nodes/mt_alive_node.h"

#include <utility>

#include "engine/task/streams.h"
#include "framework/telemetry/mt_operation_manager.h"
#include "game/online/telemetry/game_mt_operate_type.h"

namespace ZtGame {
namespace {

constexpr float kTickSeconds = 10;

}  // namespace

void MTAliveNode::OnFirstFrame() {
  MTOperationManager::GetInstance().InitServer();
  EveryPeriod(this, kTickSeconds, [this] { ++lifeTick_; });
}

void MTAliveNode::SendMTActionLog() {
  MTOperationManager& log = MTOperationManager::GetInstance();
  // Reading the count also resets it, so no period is reported twice.
  log.LogEvent(GameMTOperateType::PLAYER_GAME_LIFE_TICK, std::exchange(lifeTick_, 0));
  log.UploadActionLogInTime();
}

}  // namespace ZtGame
