/*
 * Binds each table's name to the pair of functions that move its rows between JSON and a
 * worksheet. An export parses the JSON file into records and hands them to ExcelUtility; an import
 * takes records from there and writes the JSON file anew. Both derive the sheet's name from the
 * JSON file's name, so a workbook can be imported only under the table name it was exported from.
 * The row type given in the registry decides the columns.
 */
#include "tools/sheets/sheet_tables.h"

#include "game/data/config/activity_config.h"
#include "game/data/config/card_config.h"
#include "game/data/config/common_config.h"
#include "game/data/config/configs.h"
#include "game/data/config/fill_config.h"
#include "game/data/config/goods_config.h"
#include "game/data/config/level_config.h"
#include "game/data/config/pet_config.h"
#include "platform/files.h"
#include "tools/sheets/excel_utility.h"

namespace ZtGame {
namespace {

using Path = std::filesystem::path;

// Excel allows no longer name for a sheet.
constexpr size_t kLongestSheetName = 31;

// Shortens "match_tbnormallevelconstfillhandle", of 34 characters, to
// "match_tbnormallevelconstfillhan". That still differs from "match_tbnormallevelconstfill"; two
// long names with the same first 31 characters would share a sheet name.
std::string SheetName(const Path& json) { return json.stem().string().substr(0, kLongestSheetName); }

template <class Row>
void ExportTable(const Path& json, const Path& workbook) {
  const std::optional<std::string> text = platform::ReadFile(json);
  if (!text) throw SheetError(fmt::format("{} does not exist", json.string()));
  // The whole JSON text is parsed before the call, so a malformed table throws while the workbook
  // is still untouched.
  ExcelUtility::ExportExcelFile(workbook, FromJson<std::vector<Row>>(*text), SheetName(json));
}

// One row a line, as the tables are kept.
template <class Row>
void ImportTable(const Path& json, const Path& workbook) {
  std::vector<std::string> lines;
  // The present JSON file is not consulted: rows missing from the sheet are gone afterwards, and
  // fields left empty get their defaults.
  for (const Row& row : ExcelUtility::LoadExcelInfo<Row>(workbook, SheetName(json))) {
    lines.push_back("\n  " + ToJson(row));
  }
  // Each line brings its own line break and indent, so the comma ends the line before. A sheet
  // with only a heading gives "[", a line break and "]", which is still a valid empty list.
  platform::WriteFileAtomically(json, fmt::format("[{}\n]\n", fmt::join(lines, ",")));
}

// Takes both directions from one row type, so that a table cannot be exported as one type and
// imported as another.
template <class Row>
constexpr SheetTable kRowsOf{&ExportTable<Row>, &ImportTable<Row>};

}  // namespace

NameMap<SheetTable> SheetTables() {
  using namespace Configs;
  // A key is also the JSON file's name without its extension, since the command line builds the
  // path from it. Tables of the same shape may share a row type, as "normaltile" and
  // "normaltile_unlock" do.
  return {
      {ACTIVITY_DIALYBOUNS_CFG, kRowsOf<ActivityDailyBonusCfgItem>},
      {ACTIVITY_FANFAN_CFG, kRowsOf<ActivityFanFanItem>},
      {ACTIVITY_FB, kRowsOf<FacebookRewardCfg>},
      {ACTIVITY_JUNGLE_TREASURE, kRowsOf<JungleItemConfig>},
      {ACTIVITY_MAIN_CFG, kRowsOf<ActivityMainCfgItem>},
      {ACTIVITY_SAVE_FISH_CFG, kRowsOf<DailySaveFishTaskCfg>},
      {CARD_COLLECTABLE_CFG, kRowsOf<CardCollectableItemCfg>},
      {CARD_COLLECTABLE_THEME_CFG, kRowsOf<CardThemeItemCfg>},
      {CHALLENGE_GAME_LEVEL_CFG, kRowsOf<ChallengeGameLevelConfig>},
      {DROP_REWARD_CONFIG, kRowsOf<GameRewardInfo>},
      {FIRSTWIN_ONDAY, kRowsOf<FirstDayRewardCfg>},
      {GOOLGE_STORE_ITEMS_CONFIG, kRowsOf<ShopConig>},
      {MAP_CHAPTERS_CONFIG, kRowsOf<MapChapterConfig>},
      {MATCH_TBGOODSCONFIG, kRowsOf<GoodsConfig>},
      {MATCH_TBLEVELOUTPUT, kRowsOf<LevelOutput>},
      {MATCH_TBOCEANCHESTCONFIG, kRowsOf<ChestConfig>},
      {PET_CONFIG, kRowsOf<PetItemConfig>},
      {PET_FOOD_CONFIG, kRowsOf<PetFoodItemConfig>},
      {PETSKILL_CONFIG, kRowsOf<PetSkillItemConfig>},
      {TILE_GAME_EVENTS, kRowsOf<TileGameEvent>},
      {UI_PRIORITY_CONFIG, kRowsOf<UIPopPriority>},
      {"diff_curve_line", kRowsOf<CurveLineInfoConfig>},
      {"diffline0", kRowsOf<MapGameLevelConfig>},
      {"game_collectevent", kRowsOf<GameCollectEvent>},
      {"game_commonconfig", kRowsOf<GameCommonConfig>},
      {"game_difficultyevent", kRowsOf<DifficultyEvent>},
      {"map_gamelevel_brain", kRowsOf<BrainGameLevelConfig>},
      {"map_gamelevel_default", kRowsOf<MapGameLevelConfig>},
      {"map_gamelevel_explore_fill", kRowsOf<NewGameLevelInfo>},
      {"map_gamelevel_new", kRowsOf<NewGameLevelInfo>},
      {"match_tbnormallevelconstfill", kRowsOf<NormalLevelConstFill>},
      {"match_tbnormallevelconstfillhandle", kRowsOf<NormalLevelConstFill>},
      {"match_tbsavefishkeyconfig", kRowsOf<SaveFishKeyConfig>},
      {"normaltile", kRowsOf<TileFillConfig>},
      {"normaltile_brain", kRowsOf<TileFillBrainConfig>},
      {"normaltile_unlock", kRowsOf<TileFillConfig>},
  };
}

}  // namespace ZtGame
