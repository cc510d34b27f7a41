/*
 * Turns rows of the face tables into face ids and sprite names. The first icon set counts as the
 * selected one, and its `Name` is itself the name of the table that holds the faces, so a change
 * of set changes every lookup that goes through it.
 */
#include "game/levelgen/tile_fill_goods_mgr.h"

#include <fmt/format.h>

#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/ids/ranges.h"
#include "game/levelgen/rules/face_pick.h"

namespace ZtGame {
namespace {

constexpr char kSpritePrefix[] = "battle_icon_";
constexpr char kFallbackSprite[] = "battle_icon_n_t001";
constexpr Range kSpecialSprites{1000, 3000};

}  // namespace

std::span<const TileFillConfig> TileFillGoodsMgr::GetTileUnlockInfo() const {
  return TableRows<TileFillConfig>("normaltile_unlock");
}

const TileFillConfig* TileFillGoodsMgr::GetSelectTileIconInfo() const {
  const std::span<const TileFillConfig> sets = GetTileUnlockInfo();
  return sets.empty() ? nullptr : &sets.front();
}

std::span<const TileFillConfig> TileFillGoodsMgr::GetTileConfigs() const {
  const TileFillConfig* set = GetSelectTileIconInfo();
  // Without an icon set the plain table stands in.
  return TableRows<TileFillConfig>(set ? set->Name : "normaltile");
}

std::vector<int> TileFillGoodsMgr::GetUnlockTileFill(int count) const {
  return FirstFaces(GetTileConfigs(), count + 1);
}

std::vector<TileFillBrainConfig> TileFillGoodsMgr::GetBrainTileConfigs(int count) const {
  const auto rows = TableRows<TileFillBrainConfig>("normaltile_brain");
  // A count of 9 with 4 rows gives 4 rows, and a negative count gives none.
  return {rows.begin(), rows.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(rows))};
}

std::string TileFillGoodsMgr::GetFillIconName(int face) const {
  // Faces from 1000 up are not looked up in the table: 1001 gives "battle_icon_s_t1001", and one
  // beyond the range gives an empty name. Below 1000, a face without a row gets the fallback
  // sprite.
  if (face >= kSpecialSprites.Min) return kSpecialSprites.IsIn(face) ? fmt::format("battle_icon_s_t{}", face) : "";
  const TileFillConfig* row = FindBy(GetTileConfigs(), &TileFillConfig::Id, face);
  return row ? kSpritePrefix + row->Number : kFallbackSprite;
}

std::string TileFillGoodsMgr::GetFillIconBackGroundName(int face) const {
  const TileFillConfig* set = GetSelectTileIconInfo();
  return set && !EnumTileType::Shell.IsIn(face) ? kSpritePrefix + set->UseScene : "";
}

std::optional<PatternSelectedStruct> TileFillGoodsMgr::GetFillTiles(int levelId, int partId, int count) const {
  // Only the level and the count steer the pick; `partId` is just passed on in the result.
  std::optional<std::vector<int>> faces = PickFaces(GetTileConfigs(), levelId, count);
  if (!faces) return std::nullopt;
  return PatternSelectedStruct{
      .Patterns = std::move(*faces), .LevelId = levelId, .PartId = partId, .NeedPatternCount = count};
}

}  // namespace ZtGame
