/*
 * Settles the seed and the number of kinds for a classic board, then deals it. The level's own row
 * comes first, a cached seed or a row matched to the player's win/lose value may replace it, and
 * the panel overrides have the last word. The choice is left in the member fields, which the
 * dealing step reads. The win/lose value lives in local prefs, so what one deal stores is where
 * the next one starts.
 */
#include "game/levelgen/handle_tile_fill_data_new.h"

#include <algorithm>

#include "framework/storage/local_pref_keys.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/fill_support.h"
#include "game/levelgen/game_scene_config_mgr.h"
#include "game/levelgen/level_seed_manager.h"
#include "game/levelgen/rules/classic_fill.h"
#include "game/levelgen/rules/const_fill.h"
#include "game/levelgen/rules/face_pick.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

// The win rate aimed for falls from one of two starts with each point of the win/lose value.
constexpr float kFirstPlayWinRate = 0.96f;
constexpr float kReplayWinRate = 0.95f;
constexpr float kWinRatePerPoint = -0.03f;
constexpr float kLowestWinRate = 0.06f;
constexpr int kValueAfterLowestWinRate = 29;
// Up to this level the lose-streak table eases replays; later ones ease faster, and wholly after a few plays.
constexpr int kLastGentleLevel = 10;
constexpr int kMostEasedPlays = 3;

float WinRateFor(int winLoseValue, float start) { return static_cast<float>(winLoseValue) * kWinRatePerPoint + start; }

int WinLoseValue() { return LocalPrefsHelper::GetInt(LocalPrefKeys::KEY_GAME_WINLOSE_VALUE); }

int StoreWinLoseValue(int value) {
  LocalPrefsHelper::SetInt(LocalPrefKeys::KEY_GAME_WINLOSE_VALUE, value);
  return value;
}

// Takes a relief off the stored value, and may go below 0. After level 10 the relief is the square
// of the plays: 12 becomes 8 on play 2, and play 4 gives 0 whatever the value. Up to level 10,
// play n takes the table's nth entry, or the last one of a shorter table, so `plays` must be at
// least 1.
int EasedValue(int levelId, int plays) {
  if (levelId > kLastGentleLevel) return plays > kMostEasedPlays ? 0 : WinLoseValue() - plays * plays;
  const std::vector<int>& steps = GameCommonConfigMgr::Instance().GameCommonConfig().LoseStreakDiffValue;
  return WinLoseValue() - (steps.empty() ? 0 : steps[std::min<size_t>(steps.size(), plays) - 1]);
}

void HandLevelConstFill(const FillRequest& request, const std::vector<TileTypeInfo>& kinds, Deal& deal) {
  if (const auto* row = FillSupport::ConstFillRow(request)) ApplyClassicConstFill(*row, request.constFill, kinds, deal);
}

}  // namespace

Deal HandleTileFillDataNew::TileFillFunction(const PTilePart& part, const FillRequest& request) {
  SetLevelRandomSeed(request);
  return HandleLevelFillType(part, request);
}

void HandleTileFillDataNew::SetLevelRandomSeed(const FillRequest& request) {
  const int levelId = request.IntLevelId();
  const MapGameLevelConfig level = FillSupport::MapRow(request);
  // Fills all three values from the level's row, so that a level which is neither cached nor at
  // the frontier still has a seed.
  Take(GameSceneConfigMgr::Instance().GetSeedBaseInfoOrDefault(level.FillId, level.DiffLevel));
  const std::optional<LevelSeed> cached = LevelSeedManager::Instance().GetLevelSeed(levelId);
  bool_IsFromServer = cached && cached->isFromServer;
  FillSupport::ReportSeedSource(levelId, bool_IsFromServer);
  if (cached) realDiffValue = cached->diffValue;
  setDiff = float_partDiff = realDiffValue;

  const bool isFrontier = FillSupport::IsFrontier(levelId);
  // An entry with a count of 0 lends only its difficulty value; its seed is passed over, and a
  // frontier level may be fitted to the record instead.
  if (cached && cached->fillCount > 0) {
    currentFillTypeCount = cached->fillCount;
    currRandomSeed = cached->seed;
    const int plays = UserCacheMgr::Instance().GetPlayingTimeWithLevelId(levelId);
    if (isFrontier && plays > 1) EaseForReplay(level.FillId, levelId, plays);
  } else if (isFrontier && levelId >= GameCommonConfigMgr::Instance().GameCommonConfig().DiffValueStartLevel) {
    FitToRecord(level.FillId);
  }
  LogEventHelper::LogEvent(FillSupport::IsOnline() ? "Network_Reachable" : "Network_NotReachable");

  if (int_randomSeed > 0) currRandomSeed = int_randomSeed;
  if (int_currentFillTypeCount > 0) currentFillTypeCount = int_currentFillTypeCount;
  // Comes after the overrides, so that the seed recorded is the one dealt with.
  FillSupport::RecordSeed(levelId, currRandomSeed, currentFillTypeCount, {0, 100, 1}, realDiffValue);
  GameBuryingPointManager::Instance().SetGameSeedValue(currRandomSeed);
}

void HandleTileFillDataNew::FitToRecord(int fillId) {
  const int value = WinLoseValue();
  const float winRate = WinRateFor(value, kFirstPlayWinRate);
  // A value of 31 would give 0.96 - 0.93 = 0.03, so 29 is stored and 0.06 aimed for; a later start
  // from 29 gives 0.09, above the floor again.
  if (winRate < kLowestWinRate) return AimAt(fillId, StoreWinLoseValue(kValueAfterLowestWinRate), kLowestWinRate);
  AimAt(fillId, value, winRate);
}

void HandleTileFillDataNew::EaseForReplay(int fillId, int levelId, int plays) {
  // The lowered value is stored, so reliefs add up over replays: past level 10, 12 becomes 8 on
  // play 2, and 8 - 9 is held at 0 on play 3.
  const int value = StoreWinLoseValue(std::max(0, EasedValue(levelId, plays)));
  AimAt(fillId, value, WinRateFor(value, kReplayWinRate));
}

void HandleTileFillDataNew::AimAt(int fillId, int winLoseValue, float winRate) {
  diffLevelStr = winLoseValue;
  setDiff = winRate;
  // Puts the found row's own rate in `realDiffValue`, apart from the rate asked for in `setDiff`.
  Take(GameSceneConfigMgr::Instance().GetSeedBaseInfo(fillId, winRate));
}

void HandleTileFillDataNew::Take(const CurveLineInfoConfig& row) {
  currentFillTypeCount = row.FillCount;
  currRandomSeed = row.Seed;
  realDiffValue = row.DiffValue;
}

Deal HandleTileFillDataNew::HandleLevelFillType(const PTilePart& part, const FillRequest& request) const {
  const int count = currentFillTypeCount;
  // Levels off the map start from an empty list, which leaves the whole choice to `CompleteFaces`.
  std::vector<int> faces = request.IsMapLevel() ? FillSupport::PickFaces(request, count) : std::vector<int>();
  faces = CompleteFaces(std::move(faces), TileFillGoodsMgr::Instance().GetTileConfigs(), count);
  const std::vector<TileTypeInfo> kinds = ShareTriples(faces, part.total_tiles());
  Deal deal = DealClassic(part, kinds, currRandomSeed);
  HandLevelConstFill(request, kinds, deal);
  return deal;
}

}  // namespace ZtGame
