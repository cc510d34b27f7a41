/*
 * Connects level generation to the player's cache, the configuration tables and telemetry. A fill
 * reads its row here, picks its faces, reports where its seed came from and has the seed stored.
 * These functions keep no state of their own: what they change lives in the singletons they call.
 */
#include "game/levelgen/fill_support.h"

#include <limits>

#include "engine/core/random.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/game_battle_persistent_data_helper.h"
#include "game/levelgen/game_scene_config_mgr.h"
#include "game/levelgen/level_seed_manager.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/online/telemetry/user_game_info_mgr.h"
#include "game/prelude.h"
#include "platform/device.h"

namespace ZtGame::FillSupport {
namespace {

constexpr int kFirstAiLevel = 21;
constexpr int kLastAiLevel = 200;
// Only a layout's first stage is ever played.
constexpr int kPartId = 1;
// The data groups and sources of a play record.
constexpr int kLocal = 1;
constexpr int kAi = 2;

void ReportAiSeed(bool isFromServer) {
  if (isFromServer) {
    LogEventHelper::LogEvent("ai_response_level_use");
    UserBehaviorMgr::Instance().SetDataSource(static_cast<int>(EnumTileFillData::AI));
  } else {
    LogEventHelper::LogEvent(IsOnline() ? "ai_response_level_no_use" : "ai_response_level_no_use_no_web");
  }
  UserGameInfoMgr::Instance().RecordDataSource(kAi, isFromServer ? kAi : kLocal);
  LogEventHelper::LogEvent(IsOnline() ? "checknet_ai_web" : "checknet_ai_no_web");
}

}  // namespace

SeededRandom Chance() { return SeededRandom(Random::Range(0, std::numeric_limits<int>::max())); }

// Returns a copy, so the caller may keep it. Without a table row, all fields but the fill id hold
// their defaults.
MapGameLevelConfig MapRow(const FillRequest& request) {
  if (const auto* row = GameMapDataManager::Instance().GetMapGameLevelConfig(request.IntLevelId())) return *row;
  MapGameLevelConfig row;
  row.FillId = request.fillId;
  return row;
}

const NormalLevelConstFill* ConstFillRow(const FillRequest& request) {
  return request.constFill > 0 ? GameSceneConfigMgr::Instance().LevelConstFill(request.fillId) : nullptr;
}

// A challenge has no map level number, so its faces are picked as for the player's current map
// level, and that pick is not recorded.
std::vector<int> PickFaces(const FillRequest& request, int count) {
  UserCacheMgr& user = UserCacheMgr::Instance();
  const int level = request.IsMapLevel() ? request.IntLevelId() : user.GetCurrentLevel();
  const std::optional<PatternSelectedStruct> pick = TileFillGoodsMgr::Instance().GetFillTiles(level, kPartId, count);
  if (!pick) return {};
  if (request.IsMapLevel()) {
    GameBattlePersistentDataHelper::Instance().UpdatePatternUsed(*pick);
    user.LevelStart(level, pick->Patterns);
  }
  return pick->Patterns;
}

bool IsFrontier(int levelId) { return levelId == UserCacheMgr::Instance().GetCurrentLevel(); }

bool IsOnline() { return platform::ThisDevice().InternetReachability != platform::Reachability::NotReachable; }

void ReportSeedSource(int levelId, bool isFromServer) {
  // Both ends are included: levels 21 and 200 are reported, 20 and 201 are not.
  if (levelId < kFirstAiLevel || levelId > kLastAiLevel) return;
  if (LevelSeedManager::Instance().CanUseAIPromotion()) return ReportAiSeed(isFromServer);
  // The two questions are asked separately; when both answer no, nothing is reported.
  if (!LevelSeedManager::Instance().NotCanUseAIPromotion()) return;
  LogEventHelper::LogEvent(IsOnline() ? "checknet_other_web" : "checknet_other_no_web");
  UserGameInfoMgr::Instance().RecordDataSource(kLocal, kLocal);
}

// Takes `info` by value because it is resized below, which must not reach the caller's list.
void RecordSeed(int levelId, int seed, int kinds, std::vector<int> info, float diffValue) {
  LevelSeedManager::Instance().SaveLevelSeed(levelId, seed, kinds, info, diffValue);
  UserBehaviorMgr::Instance().SetLevelInfo(diffValue, seed, kinds);
  // Pads a short list with zeros so that the three reads below stay in range. It comes after the
  // save, which gets the list at its own length.
  info.resize(3);
  UserGameInfoMgr::Instance().RecordDiffInfo(info[0], info[1], info[2], seed, diffValue, kinds);
}

}  // namespace ZtGame::FillSupport
