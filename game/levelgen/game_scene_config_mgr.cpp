/*
 * Answers lookups by scanning named configuration tables for the row whose key column holds a
 * given id. The remote setting decides whether a map level has a new-fill table, and the player's
 * country group decides which column of its row counts. The fill id and line found there lead on
 * to a curve row, which supplies a seed. The class holds no data itself, and the pointers it
 * returns refer to rows of the tables.
 */
#include "game/levelgen/game_scene_config_mgr.h"

#include "game/data/config/remote_config_exd.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/rules/curve_rows.h"

namespace ZtGame {
namespace {

// The key is a pointer to an int member of Owner, a separate parameter so that a member inherited
// from a base of Row can serve too.
template <class Row, class Owner>
const Row* FindRow(const std::string& table, int Owner::* key, int value) {
  return FindBy(TableRows<Row>(table), key, value);
}

std::span<const CurveLineInfoConfig> CurveRows() { return TableRows<CurveLineInfoConfig>("diff_curve_line"); }

MapInfo ColumnOf(const NewGameLevelInfo& row, const std::string& countryGroup) {
  if (countryGroup == "default") return row.LevelDefault;
  if (countryGroup == "br") return row.LevelBR;
  if (countryGroup == "mx") return row.LevelMX;
  // An unknown country group gets an empty column rather than the default one.
  return countryGroup == "us" ? row.LevelUS : MapInfo{};
}

}  // namespace

EnumTileFillData GameSceneConfigMgr::FillSource() {
  const int64_t setting = RemoteConfigExd::TileFillDataConfig();
  // An unset or negative setting means New. Larger numbers are cast unchecked, so a value outside
  // the enum matches no table below.
  return setting <= 0 ? EnumTileFillData::New : static_cast<EnumTileFillData>(setting);
}

std::optional<MapInfo> GameSceneConfigMgr::IsNewFillData(TileGameType gameType, int levelId) const {
  const EnumTileFillData source = FillSource();
  const bool hasTable = source == EnumTileFillData::New || source == EnumTileFillData::Explore;
  if (gameType != TileGameType::Normal || !hasTable) return std::nullopt;
  const char* table = source == EnumTileFillData::New ? "map_gamelevel_new" : "map_gamelevel_explore_fill";
  const auto* row = FindRow<NewGameLevelInfo>(table, &NewGameLevelInfo::LevelId, levelId);
  if (!row) return std::nullopt;
  const MapInfo column = ColumnOf(*row, UserCacheMgr::Instance().LocateCountry());
  // Lines count from 1, so a column with a lower DiffLevel is treated as having no entry.
  return column.DiffLevel >= 1 ? std::optional(column) : std::nullopt;
}

std::optional<CurveLineInfoConfig> GameSceneConfigMgr::GetSeedBaseInfo(int fillId, int diffLevel) const {
  return CurveRowByLine(CurveRows(), fillId, diffLevel);
}

// The argument's type picks the lookup: an int is a line number, a float a difficulty value.
// Passing the wrong type compiles and searches by the other column.
CurveLineInfoConfig GameSceneConfigMgr::GetSeedBaseInfo(int fillId, float diffValue) const {
  return CurveRowByValue(CurveRows(), fillId, diffValue);
}

CurveLineInfoConfig GameSceneConfigMgr::GetSeedBaseInfoOrDefault(int fillId, int diffLevel) const {
  // Searching an empty table by value is what produces the default row.
  return GetSeedBaseInfo(fillId, diffLevel).value_or(CurveRowByValue({}, fillId, 0));
}

GameSceneConfigMgr::DiffLineValue GameSceneConfigMgr::GetDiffLineValue(int fillId) const {
  const auto* row = FindRow<MapGameLevelConfig>("diffline0", &MapGameLevelConfig::FillId, fillId);
  // A row without a positive LowDiff is ignored as a whole, which leaves seed 1000 and difficulty
  // 1.
  return row && row->LowDiff > 0 ? DiffLineValue{row->LowSeed, row->LowDiff} : DiffLineValue{};
}

const NormalLevelConstFill* GameSceneConfigMgr::LevelConstFill(int fillId) const {
  // The table's LevelId column is matched against the fill id, not against the level's number.
  return FindRow<NormalLevelConstFill>("match_tbnormallevelconstfill", &NormalLevelConstFill::LevelId, fillId);
}

const NormalLevelConstFill* GameSceneConfigMgr::LevelConstHandle(int fillId) const {
  return FindRow<NormalLevelConstFill>("match_tbnormallevelconstfillhandle", &NormalLevelConstFill::LevelId, fillId);
}

const SaveFishKeyConfig* GameSceneConfigMgr::GetSaveFishKeyConfig(int saveFishLevelId) const {
  return FindRow<SaveFishKeyConfig>("match_tbsavefishkeyconfig", &SaveFishKeyConfig::LevelId, saveFishLevelId);
}

const GameCollectEvent* GameSceneConfigMgr::GetCollectEvent(int collectId) const {
  return FindRow<GameCollectEvent>("game_collectevent", &GameCollectEvent::CollectId, collectId);
}

const DifficultyEvent* GameSceneConfigMgr::GetDifficultyEvent(int difficultyId) const {
  return FindRow<DifficultyEvent>("game_difficultyevent", &DifficultyEvent::DifficultyId, difficultyId);
}

}  // namespace ZtGame
