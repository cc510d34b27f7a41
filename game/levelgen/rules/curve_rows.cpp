/*
 * Picks one row of a fill id, by line number or by win rate. Both ways filter and sort a copy of
 * the id's rows, so the table keeps its order. The search by line can come back empty, while the
 * search by value falls back on a default row.
 */
#include "game/levelgen/rules/curve_rows.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "game/levelgen/rules/list_sort.h"

namespace ZtGame {
namespace {

using Row = CurveLineInfoConfig;

constexpr int kDefaultSeed = 10;
constexpr int kDefaultKinds = 6;
// Below this target, rows of nearly equal win rate are told apart by their number of kinds.
constexpr float kHardTarget = 0.35f;
constexpr float kNearlyEqual = 0.03f;

std::vector<Row> RowsOf(std::span<const Row> table, int fillId) {
  std::vector<Row> rows;
  std::ranges::copy_if(table, std::back_inserter(rows), [&](const Row& row) { return row.FillId == fillId; });
  return rows;
}

}  // namespace

std::optional<Row> CurveRowByLine(std::span<const Row> table, int fillId, int line) {
  std::vector<Row> rows = RowsOf(table, fillId);
  if (rows.empty()) return std::nullopt;
  if (const auto exact = std::ranges::find(rows, line, &Row::LineNumber); exact != rows.end()) return *exact;
  ListSort(rows, [](const Row& row) { return row.LineNumber; });
  return rows[std::clamp(line, 1, static_cast<int>(rows.size())) - 1];
}

Row CurveRowByValue(std::span<const Row> table, int fillId, float target) {
  std::vector<Row> rows = RowsOf(table, fillId);
  if (rows.empty()) return {.FillId = fillId, .Seed = kDefaultSeed, .FillCount = kDefaultKinds};
  ListSort(rows, [](const Row& row) { return -row.DiffValue; });
  // Returning here also guarantees that the filter below leaves at least one row.
  if (rows.front().DiffValue < target) return rows.front();

  std::erase_if(rows, [&](const Row& row) { return row.DiffValue < target; });
  ListSort(rows, [](const Row& row) { return row.DiffValue; });
  const auto isNear = [&](const Row& row) { return row.DiffValue - target < kNearlyEqual; };
  // For target 0.30, rows at 0.31 with 6 kinds and 0.32 with 8 both count as near, and the one
  // with 8 wins.
  if (target < kHardTarget && isNear(rows.front())) {
    std::erase_if(rows, [&](const Row& row) { return !isNear(row); });
    ListSort(rows, [](const Row& row) { return -row.FillCount; });
  }
  return rows.front();
}

}  // namespace ZtGame
