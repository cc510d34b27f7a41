/*
 * Deals the board of a map level or a challenge. The row and the layout give a difficulty, a count
 * of kinds and a seed; these go into a recipe with the faces, events and an optional curve row,
 * the recipe is dealt, and a constant fill may then be laid over a map level's board. The object's
 * fields carry the values from step to step, so the steps must keep their order, and at the end
 * they describe the board that was really dealt.
 */
#include "game/levelgen/handle_tile_fill_data.h"

#include "engine/core/log.h"
#include "framework/storage/local_pref_keys.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/config/configs.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/fill_support.h"
#include "game/levelgen/game_scene_config_mgr.h"
#include "game/levelgen/level_seed_manager.h"
#include "game/levelgen/rules/const_fill.h"
#include "game/levelgen/rules/face_pick.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/online/telemetry/user_game_info_mgr.h"
#include "game/prelude.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

// From this play on, a player who is stuck gets the easy board.
constexpr int kPlaysBeforeRelief = 3;

// Reduces both kinds of row to their common base. A challenge without a row gets default values
// instead of failing.
GameLevelConfigBase LevelRow(const FillRequest& request) {
  if (request.IsMapLevel()) return FillSupport::MapRow(request);
  const auto* row = ChallengeDataManager::Instance().GetChallengeGameLevelConfig(request.levelId);
  return row ? GameLevelConfigBase(*row) : GameLevelConfigBase();
}

LevelSeed LowSeedOf(const GameLevelConfigBase& level) {
  return {.seed = level.LowSeed, .info = level.LowInfo, .diffValue = level.LowDiff};
}

// The easy board comes from the low columns of a separate table, or from the level's own low
// columns when that table lacks the level.
LevelSeed ReliefSeed(int levelId, const GameLevelConfigBase& level) {
  const auto* row = FindBy(TableRows<MapGameLevelConfig>("map_gamelevel_br"), &MapGameLevelConfig::LevelId, levelId);
  return LowSeedOf(row ? *row : level);
}

// The high board on a hard level or a winning streak, else the low one.
LevelSeed FirstSeed(int levelId, const GameLevelConfigBase& level) {
  const GameCommonConfig& common = GameCommonConfigMgr::Instance().GameCommonConfig();
  // A streak counts only on the frontier level, so replaying a level already won does not bring
  // the high board.
  const bool onStreak = FillSupport::IsFrontier(levelId) && levelId >= common.LowHighUnlockLevel &&
                        LocalPrefsHelper::GetInt(LocalPrefKeys::KEY_GAME_WINSTREAK) >= common.LowHighWinStreak;
  const bool isHard = level.IsSolid >= 1;
  GameBuryingPointManager::Instance().SetGameDiffValue(onStreak || isHard ? DifficultyGrade::HighDiff
                                                                          : DifficultyGrade::LowDiff);
  if (!onStreak && !isHard) return LowSeedOf(level);
  // The two fallbacks cover different cases. A zero HighSeed gives way to LowSeed only off a
  // streak, and a zero HighDiff gives way to LowDiff only on a level that is not hard.
  return {.seed = !onStreak && level.HighSeed == 0 ? level.LowSeed : level.HighSeed,
          .info = level.HighInfo,
          .diffValue = !isHard && level.HighDiff == 0 ? level.LowDiff : level.HighDiff};
}

// The curve row that deals the level in place of the layered placement, if the new-fill table names one.
std::optional<ChallengeRecipe::CurveRow> NewTileFillData(const FillRequest& request) {
  const GameSceneConfigMgr& config = GameSceneConfigMgr::Instance();
  UserBehaviorMgr& clickLog = UserBehaviorMgr::Instance();
  const std::optional<MapInfo> line = config.IsNewFillData(request.gameType, request.IntLevelId());
  if (!line) {
    clickLog.SetClassifyGroup("");
    return std::nullopt;
  }
  // The group is named only for the New source; a line from the Explore table leaves the earlier
  // group in place.
  if (GameSceneConfigMgr::FillSource() == EnumTileFillData::New) clickLog.SetClassifyGroup("New");
  const CurveLineInfoConfig row = config.GetSeedBaseInfoOrDefault(line->FillId, line->DiffLevel);
  // On a map level this comes after the report made while choosing the seed, so the curve row's
  // seed and count are the last ones passed on.
  clickLog.SetLevelInfo(0, row.Seed, row.FillCount);
  clickLog.SetDataSource(1);
  UserGameInfoMgr::Instance().NoSendInfo();
  return ChallengeRecipe::CurveRow{row.Seed, row.FillCount};
}

// Works on the finished deal, and may change its kinds as well as its tiles. Challenges are left
// alone even when the request carries a constant fill.
void HandLevelConstFill(const FillRequest& request, ChallengeBoard& board) {
  const NormalLevelConstFill* row = request.IsMapLevel() ? FillSupport::ConstFillRow(request) : nullptr;
  if (row) ApplyChallengeConstFill(*row, request.constFill, board.kinds, board.deal);
}

}  // namespace

Deal HandleTileFillData::TileFillFunction(const PTilePart& part, const FillRequest& request) {
  const GameLevelConfigBase level = LevelRow(request);
  currentFillTypeCount = SetFillCountFromMapLayout(part);
  // Taken from the layout's own count of kinds, before a cached seed can replace that count in the
  // next step.
  maxDiff = MaxDiffOf(part, currentFillTypeCount);
  SetPartDifficultyLocal(request, level);
  GameBuryingPointManager::Instance().SetGameSeedValue(currRandomSeed);

  SeededRandom chance = FillSupport::Chance();
  ChallengeBoard board = DealChallenge(part, Recipe(request, level), chance);
  if (board.droppedOctopusGroups > 0) Log::Error("Level {} asks for too many octopus colours", request.levelId);
  HandLevelConstFill(request, board);
  // Read back from the deal, since a curve row can bring its own seed and count. The deal is moved
  // out last, after its seed and kinds have been copied.
  currRandomSeed = board.deal.seed;
  currentFillTypeCount = board.deal.kinds;
  calculateDiff = board.plan.calculateDiff;
  selectFillTypeList = std::move(board.plan.selectFillTypeList);
  return std::move(board.deal);
}

void HandleTileFillData::SetPartDifficultyLocal(const FillRequest& request, const GameLevelConfigBase& level) {
  // A preset difficulty overrides everything, for challenges too. Its seed is the preset one if
  // positive, else the device's clock in seconds, so the board then changes from one second to the
  // next.
  if (setDiff != 0) {
    float_partDiff = setDiff;
    currRandomSeed = int_randomSeed > 0 ? int_randomSeed : static_cast<int>(platform::DeviceNow().ToUnixSeconds());
  } else if (request.IsMapLevel()) {
    ChooseMapSeed(request.IntLevelId(), level);
    // The preset seed is applied after ChooseMapSeed has recorded its own choice, so the record
    // keeps the chosen seed and not this one.
    if (int_randomSeed > 0) currRandomSeed = int_randomSeed;
  } else {
    float_partDiff = level.LowDiff;
    currRandomSeed = level.LowSeed;
  }
}

void HandleTileFillData::ChooseMapSeed(int levelId, const GameLevelConfigBase& level) {
  const std::optional<LevelSeed> cached = LevelSeedManager::Instance().GetLevelSeed(levelId);
  debugSeedInfo = {.IsFromServer = cached && cached->isFromServer};
  LogEventHelper::LogEvent(FillSupport::IsOnline() ? "checknet_web" : "checknet_no_web");
  FillSupport::ReportSeedSource(levelId, debugSeedInfo.IsFromServer);

  const bool isStuck = FillSupport::IsFrontier(levelId) &&
                       UserCacheMgr::Instance().GetPlayingTimeWithLevelId(levelId) >= kPlaysBeforeRelief;
  // Without a cached seed the row decides, however often the level was played. With one, the third
  // play of the frontier level switches to the easy board, and otherwise the cached seed stays.
  const LevelSeed chosen = !cached ? FirstSeed(levelId, level) : isStuck ? ReliefSeed(levelId, level) : *cached;
  // The cached count of kinds is used even when the easy board replaces the cached seed.
  if (cached && cached->fillCount > 0) currentFillTypeCount = cached->fillCount;
  currRandomSeed = chosen.seed;
  float_partDiff = chosen.diffValue;
  FillSupport::RecordSeed(levelId, currRandomSeed, currentFillTypeCount, chosen.info, float_partDiff);
}

// Building the recipe has side effects: picking faces records the pick and starts a map level, and
// looking for the curve row writes to telemetry. Call it once per deal, after the seed and the
// count are settled.
ChallengeRecipe HandleTileFillData::Recipe(const FillRequest& request, const GameLevelConfigBase& level) const {
  const int count = currentFillTypeCount;
  const auto faceTable = TileFillGoodsMgr::Instance().GetTileConfigs();
  return {.seed = currRandomSeed,
          .difficulty = float_partDiff,
          .maxDiff = maxDiff,
          .kinds = count,
          .faces = CompleteFaces(FillSupport::PickFaces(request, count), faceTable, count),
          .events = FindEvents(TableRows<TileGameEvent>(Configs::TILE_GAME_EVENTS), level.Events),
          .dispersedPercent = request.dispersedPercent,
          .introducesOctopus = request.introducesOctopus,
          .curveRow = NewTileFillData(request)};
}

}  // namespace ZtGame
