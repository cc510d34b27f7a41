/*
 * Searches for boards that meet the wanted win rates and writes their seeds back into the content
 * tables. Both bakers load the content, work through the requested levels on several threads,
 * collect results in memory and write the tables once the threads are done. A level whose search
 * fails adds a line to the returned faults and keeps what had been stored for it.
 */
#include "tools/levels/level_baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/data/ids/ranges.h"
#include "platform/files.h"
#include "tools/levels/for_each_level.h"
#include "tools/levels/seed_search.h"

namespace ZtGame {
namespace {

using Json = nlohmann::ordered_json;

// Where in a level's band the board of a player on a winning streak lies.
constexpr float kHighShare = 0.7f;
// The challenge's win rates; the one with the chest is the hardest of a picture.
constexpr float kFragmentWinRate = 0.7f;
constexpr float kChestWinRate = 0.45f;

// Two decimals that read back as the same float.
double Rounded(float value) { return std::round(static_cast<double>(value) * 100) / 100; }

std::filesystem::path TablePath(const BakeJob& job, std::string_view name) {
  return job.content / "tables" / fmt::format("{}.json", name);
}

// Writes one row per line, in the order of its keys, so a changed level changes only its own
// lines.
void WriteRows(const std::filesystem::path& file, const Json& rows) {
  std::vector<std::string> lines;
  for (const Json& row : rows) lines.push_back("  " + row.dump());
  platform::WriteFileAtomically(file, fmt::format("[\n{}\n]\n", fmt::join(lines, ",\n")));
}

// Calls `bake` with the index of each level that the job asks for.
template <class Level, class Bake>
std::vector<std::string> BakeEach(const BakeJob& job, const std::vector<Level>& levels, Bake bake) {
  std::vector<std::string> ids;
  for (const Level& level : levels) ids.push_back(fmt::to_string(level.LevelId));
  // Ids are checked before any search starts: an unknown one throws out of the whole bake, and no
  // table is written.
  for (const std::string& id : job.levels) {
    if (std::ranges::count(ids, id) == 0) throw std::runtime_error(fmt::format("there is no level {}", id));
  }
  return ForEachLevel(levels, job.threads, [&](size_t index) {
    if (job.levels.empty() || std::ranges::count(job.levels, ids[index]) > 0) bake(index);
  });
}

// Grade "Low" sets "LowSeed" and "LowDiff". Keys that the row already has keep their place.
void Store(const ChallengeSeed& found, const std::string& grade, Json& row) {
  row[grade + "Seed"] = found.seed;
  row[grade + "Diff"] = Rounded(found.difficulty);
}

Json CurveJson(const std::vector<std::vector<CurveLineInfoConfig>>& curves) {
  Json rows = Json::array();
  for (const auto& curve : curves) {
    for (const CurveLineInfoConfig& row : curve) {
      rows.push_back({{"FillId", row.FillId},
                      {"LineNumber", row.LineNumber},
                      {"Seed", row.Seed},
                      {"FillCount", row.FillCount},
                      {"DiffValue", Rounded(row.DiffValue)},
                      {"LevelId", row.LevelId}});
    }
  }
  return rows;
}

}  // namespace

std::vector<std::string> BakeMapLevels(const BakeJob& job) {
  const LevelContent content(job.content);
  const std::filesystem::path levelFile = TablePath(job, "map_gamelevel_default");
  // The raw JSON is edited, not the parsed levels, so fields that the level type does not know
  // survive. Its rows have the same indices as `content.levels`, which comes from the same file.
  Json table = Json::parse(std::ifstream(levelFile));
  std::vector<std::vector<CurveLineInfoConfig>> curves(content.levels.size());
  // Start from the present rows: levels that are not asked for, or whose search throws, then keep
  // theirs when the table is rewritten. Rows whose fill id no map level has are dropped.
  for (size_t index = 0; index < curves.size(); ++index) {
    std::ranges::copy_if(content.curveRows, std::back_inserter(curves[index]),
                         [&](const auto& row) { return row.FillId == content.levels[index].FillId; });
  }
  std::vector<std::string> faults = BakeEach(job, content.levels, [&](size_t index) {
    const MapGameLevelConfig& level = content.levels[index];
    const EnumFillType fill = FillIdRange::WhichLevel(level.FillId);
    // A call touches only the entries at its own index, so the threads share no element and take
    // no lock.
    if (fill == EnumFillType::Normal) curves[index] = SearchCurveRows(content, level);
    if (fill != EnumFillType::Challenge) return;
    const WinRateBand band = BandOf(content, level);
    // Doubling the id gives both grades of all levels different salts: level 5 uses 10 and 11,
    // level 6 uses 12 and 13. If the second search throws, the new "Low" values stay beside the
    // old "High" ones.
    Store(SearchChallengeSeed(content, level, band.easiest, 2 * level.LevelId), "Low", table[index]);
    Store(SearchChallengeSeed(content, level, band.At(kHighShare), 2 * level.LevelId + 1), "High", table[index]);
  });
  WriteRows(levelFile, table);
  WriteRows(TablePath(job, "diff_curve_line"), CurveJson(curves));
  return faults;
}

std::vector<std::string> BakeChallengeLevels(const BakeJob& job) {
  const LevelContent content(job.content);
  const std::filesystem::path file = TablePath(job, "challenge_gamelevel");
  Json table = Json::parse(std::ifstream(file));
  std::vector<std::string> faults = BakeEach(job, content.challengeLevels, [&](size_t index) {
    const ChallengeGameLevelConfig& level = content.challengeLevels[index];
    const float target = level.Rewards.empty() ? kFragmentWinRate : kChestWinRate;
    // The salt follows the row's place in the table, so moving a row changes the salt of its
    // search.
    const int salt = FillIdRange::ChallengeLevel.Min + static_cast<int>(index);
    Store(SearchChallengeSeed(content, level, target, salt), "Low", table[index]);
  });
  WriteRows(file, table);
  return faults;
}

}  // namespace ZtGame
