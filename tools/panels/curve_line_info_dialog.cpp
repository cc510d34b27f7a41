/*
 * Describes the curve line behind the current level, and builds a level from a map and line chosen
 * by hand. OnFirstFrame groups the curve rows by map; choosing a map fills the line list, choosing
 * a line looks up a level that uses both, and the create button rebuilds the board with that
 * line's seed. The callbacks pass the choice on through the selection fields, so a map has to be
 * chosen before a line, and a line before creating.
 */
#include "tools/panels/curve_line_info_dialog.h"

#include "framework/storage/local_pref_keys.h"
#include "framework/storage/local_prefs_helper.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/game_scene_config_mgr.h"
#include "game/lobby/lobby_ui.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/window/game_window.h"
#include "tools/panels/panel_support.h"
#include "tools/panels/search_fill_id_node.h"

namespace ZtGame {
namespace {

constexpr Vec2 kCellSize{100, 100};

std::string DescribeLine(int levelId, const CurveLineInfoConfig& line) {
  return fmt::format("关卡:{} 地图:{} 曲线:{} \n方块种类:{} 种子因子:{} \n难度：{} \n", levelId, line.FillId,
                     line.LineNumber, line.FillCount, line.Seed, line.DiffValue);
}

}  // namespace

void CurveLineInfoDialog::OnFirstFrame() {
  Node& node = GetNode();
  BindClick(node.At("btnCreate"), this, [this] { OnCreateGameLevel(); });
  BindClick(node.At("btnClose"), this, [&node] { node.SetActive(false); });
  debugInfoText = node.At<Text>("info");
  for (const CurveLineInfoConfig& row : TableRows<CurveLineInfoConfig>("diff_curve_line")) {
    // Rows keep their table order within a map, and that is the order in which the line list shows
    // them.
    fillIdToLineDict[row.FillId].push_back(row);
  }
  auto& search = node.At("searchBar").GetOrAdd<SearchFillIdNode>();
  search.SetLibraryList(CurveFillIds());
  search.OnSelectItem = [this](const std::string& fillId) { OnSelectMap(fillId); };
  // Must come after the loop above, because the description finds its line through
  // fillIdToLineDict.
  debugInfoText->SetText(DescribeCurrentLevel());
}

// The result points into fillIdToLineDict, which is filled once in OnFirstFrame. It is null when
// the map has no rows or none with this line number.
const CurveLineInfoConfig* CurveLineInfoDialog::FindLine(int fillId, int lineId) const {
  const auto lines = fillIdToLineDict.find(fillId);
  return lines == fillIdToLineDict.end() ? nullptr : FindBy(lines->second, &CurveLineInfoConfig::LineNumber, lineId);
}

std::string CurveLineInfoDialog::DescribeCurrentLevel() const {
  const TileItemManager& board = *gameWindow->tileManager;
  const MapGameLevelConfig* level = GameMapDataManager::Instance().GetMapGameLevelConfig(board.LevelId());
  // DiffLevel is used as a line number below, so a level with zero or less has no line to describe
  // and gets an empty text.
  if (!board.IsMapLevel() || !level || level->DiffLevel <= 0) return "";
  const CurveLineInfoConfig* line = FindLine(level->FillId, level->DiffLevel);
  if (!line) return "";
  const int step = LocalPrefsHelper::GetInt(LocalPrefKeys::KEY_GAME_WINLOSE_VALUE);
  const int steppedLine = step + level->DiffLevel;
  const CurveLineInfoConfig seed = GameSceneConfigMgr::Instance().GetSeedBaseInfoOrDefault(level->FillId, steppedLine);
  return fmt::format(
      "以下是当前关卡的配置信息：\n不包含高低难度，不包含服务器推荐。\n当前的{}"
      "以下是高低难度信息：\n档位步调:{} 此档位对应的曲线:{} \n 种子因子:{} 方块种类:{} \n",
      DescribeLine(level->LevelId, *line), step, steppedLine, seed.Seed, seed.FillCount);
}

void CurveLineInfoDialog::OnSelectMap(const std::string& fillId) {
  // Text that is not a number becomes kNone, the value that OnCreateGameLevel treats as no choice.
  fillIdSelected = TryParse<int>(fillId).value_or(kNone);
  const auto lines = fillIdToLineDict.find(fillIdSelected);
  if (lines == fillIdToLineDict.end()) return debugInfoText->SetText("没有找到该" + fillId + "地图曲线的配置");
  lineDataSource.clear();
  for (const CurveLineInfoConfig& line : lines->second) {
    // The cell's FillId carries the line number here, and OnSelectLine compares it with the chosen
    // line.
    lineDataSource.push_back(std::make_shared<CurveLineInfoCellData>(CurveLineInfoCellData{.FillId = line.LineNumber}));
  }
  // Kept in a member because the list view is handed a reference to it and goes on using it after
  // this method.
  lineSource_ = std::make_unique<CellReelDelegate>();
  lineSource_->CellSize = kCellSize;
  lineSource_->CellTemplate = "CurveLineCell";
  lineSource_->DataSource = lineDataSource;
  lineSource_->OnSelectCell = [this](int lineId) { OnSelectLine(lineId); };
  GetNode().At<ListView>("lineList").SetSource(*lineSource_);
}

void CurveLineInfoDialog::OnSelectLine(int lineId) {
  lineIdSelected = lineId;
  // The cells are shared pointers, so the mark set here is seen wherever the same cells are held.
  // It also clears the mark of the line chosen before.
  for (const auto& cell : lineDataSource) cell->IsSelected = cell->FillId == lineId;
  const auto levels = GameMapDataManager::Instance().GetMapGameLevelConfig();
  // A level must match both the map and the line; if several do, the first in the table is taken.
  const auto level = std::ranges::find_if(
      levels, [&](const MapGameLevelConfig& row) { return row.FillId == fillIdSelected && row.DiffLevel == lineId; });
  const CurveLineInfoConfig* line = FindLine(fillIdSelected, lineId);
  if (level == levels.end() || !line) return debugInfoText->SetText("没有找到该地图和该曲线的关卡的配置");
  LevelIdSelected = level->LevelId;
  lineConfigSelected = *line;
  debugInfoText->SetText("选择的" + DescribeLine(LevelIdSelected, *line));
}

void CurveLineInfoDialog::OnCreateGameLevel() {
  if (fillIdSelected == kNone || lineIdSelected == kNone) return debugInfoText->SetText("请选择地图和曲线");
  if (!lineConfigSelected) return;
  ShowOutcome(GetNode().At<Text>("message"), [this] {
    // The order matters: the fit is checked before anything changes, and the seed is set after the
    // switch but before the rebuild that deals from it.
    RequireLevelFits(*gameWindow, LevelIdSelected);
    SwitchLevel(*gameWindow, LevelIdSelected);
    UserCacheMgr::Instance().SetLevelId(LevelIdSelected);
    SetFillSeed(*gameWindow, lineConfigSelected->Seed);
    RebuildBoard(*gameWindow);
  });
}

}  // namespace ZtGame
