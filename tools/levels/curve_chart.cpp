/*
 * Draws the campaign as an SVG with two bars for each level: the span of its win rates above and
 * its number of tiles below. WinRates gathers the rates, either from the curve table or by letting
 * the simple player play the boards, and LevelBars turns them into one path. RateY and the layout
 * constants are shared by bars and labels, so the two move together when a constant changes.
 */
#include "tools/levels/curve_chart.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/data/ids/ranges.h"
#include "tools/levels/solver/simple_player.h"

namespace ZtGame {
namespace {

constexpr int kLeft = 50;
constexpr int kLevelWidth = 3;
constexpr int kRateTop = 40;
constexpr int kRateHeight = 240;
constexpr int kTilesBottom = 480;
// More games give a steadier rate but a slower chart, as every measured board is played this
// often.
constexpr int kGames = 120;
constexpr int kUnseededBoards = 8;

std::vector<float> WinRates(const LevelContent& content, const MapGameLevelConfig& level) {
  // Seeding by level keeps a level's measured rates the same from run to run and independent of
  // the other levels.
  SeededRandom random(level.LevelId);
  std::vector<float> rates;
  const auto measure = [&](const Position& board) { rates.push_back(SimpleWinRate(board, kGames, random)); };
  switch (FillIdRange::WhichLevel(level.FillId)) {
    case EnumFillType::Normal:
      // These rates are already in the table, so nothing is played. A level without rows gives an
      // empty list.
      for (const CurveLineInfoConfig& row : content.curveRows) {
        if (row.FillId == level.FillId) rates.push_back(row.DiffValue);
      }
      break;
    case EnumFillType::Challenge:
      // Challenge levels have two seeded boards, a low and a high one, so both are measured.
      measure(content.ChallengeBoard(level, level.LowSeed, level.LowDiff, 0));
      measure(content.ChallengeBoard(level, level.HighSeed, level.HighDiff, 0));
      break;
    default:
      // With no fixed seed there is no single board to judge, so a sample of boards stands for the
      // level.
      for (int run = 0; run < kUnseededBoards; ++run) measure(content.UnseededBoard(level, run));
  }
  return rates;
}

std::string_view ColourOf(const MapGameLevelConfig& level) {
  // Comes first, so a hard level is red whatever its layout.
  if (level.IsSolid > 0) return "#EC4B45";
  const EnumFillType fill = FillIdRange::WhichLevel(level.FillId);
  return fill == EnumFillType::Normal ? "#1E8FE8" : fill == EnumFillType::Challenge ? "#4DB81E" : "#FFAE1F";
}

// SVG counts y downwards, so a high rate gives a small y: 1 lies at 40, 0.25 at 220 and 0 at 280.
int RateY(float rate) { return kRateTop + static_cast<int>((1 - rate) * kRateHeight); }

std::string Text(int x, int y, std::string_view text) {
  return fmt::format(R"(<text x="{}" y="{}">{}</text>)", x, y, text);
}

std::string LevelBars(const LevelContent& content, const MapGameLevelConfig& level) {
  const std::vector<float> rates = WinRates(content, level);
  // The minimum and maximum of an empty range are undefined, so a level without rates draws
  // nothing, not even its tiles.
  if (rates.empty()) return {};
  const auto [hardest, easiest] = std::ranges::minmax(rates);
  // The one pixel added at each end keeps the bar visible when both rates are equal. The second
  // stroke rises from the bottom line by one pixel for each tile, so 90 tiles reach from 480 up to
  // 390.
  return fmt::format("<path stroke=\"{0}\" d=\"M{1} {2}V{3}M{1} {4}v-{5}\"/>\n", ColourOf(level),
                     kLeft + level.LevelId * kLevelWidth, RateY(easiest) - 1, RateY(hardest) + 1, kTilesBottom,
                     content.Stage(level.FillId).tiles_size());
}

}  // namespace

std::string DrawCurveChart(const LevelContent& content) {
  const int levels = static_cast<int>(content.levels.size());
  // The width grows with the campaign: 200 levels take 2 * 50 + 200 * 3 = 700.
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" font-size="14" )"
      R"(stroke-width="2"><rect width="100%" height="100%" fill="white"/>)",
      2 * kLeft + levels * kLevelWidth, kTilesBottom + 30);
  svg += Text(kLeft, 22,
              "Win rate, easiest to hardest board. Blue: classic, green: special tiles, gold: unseeded, red: hard.");
  svg += Text(kLeft, kTilesBottom - 160, "Tiles");
  for (int percent = 0; percent <= 100; percent += 25) {
    svg += Text(4, RateY(static_cast<float>(percent) / 100) + 5, fmt::format("{} %", percent));
  }
  // One pixel stands for one tile, as in the bars, and the 5 lowers the text's baseline so that
  // its middle meets the height it names.
  for (int tiles = 50; tiles <= 150; tiles += 50) svg += Text(4, kTilesBottom - tiles + 5, std::to_string(tiles));
  for (int level = 50; level <= levels; level += 50) {
    svg += Text(kLeft + level * kLevelWidth - 10, kTilesBottom + 20, std::to_string(level));
  }
  for (const MapGameLevelConfig& level : content.levels) svg += LevelBars(content, level);
  return svg + "</svg>\n";
}

}  // namespace ZtGame
