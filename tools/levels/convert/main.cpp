// The build step that turns content/levels into layout files and derives the country tables.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/data/ids/ranges.h"
#include "tools/levels/layout_text.h"
#include "tools/run_command.h"

namespace ZtGame {
namespace {

namespace fs = std::filesystem;

// How many levels the tables of the smaller country groups override.
constexpr size_t kRegionalLevels = 100;

// Creates the missing folders and replaces the file. The flush is part of the tested expression,
// because an error that came up only when the stream closes would go unnoticed.
void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  }
}

// Converts a layout and checks the result before it is serialized. The fault is thrown inside the
// try block, so that it too gets the layout's name in front.
std::string Convert(const AuthoredLayout& layout) {
  try {
    const PTileMap map = ConvertLayout(layout.map);
    if (const std::string fault = FindLayoutFault(map.level_parts(0)); !fault.empty()) throw std::runtime_error(fault);
    return map.SerializeAsString();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("layout {}: {}", layout.name, error.what()));
  }
}

void ConvertLayouts(const fs::path& content, const fs::path& baked) {
  const fs::path folder = baked / "levels";
  // The folder is emptied first, so a layout that has been removed or renumbered leaves no old
  // file behind. A layout that fails therefore stops the build with the folder only partly filled.
  fs::remove_all(folder);
  for (const AuthoredLayout& layout : ReadLayoutFolder(content / "levels")) {
    // A layout is converted once and its bytes are written for every fill id that uses it.
    const std::string bytes = Convert(layout);
    for (const int fillId : layout.fillIds) {
      const std::string file = fmt::format("Level{}.bytes", fillId);
      // This copy is the map as authored, before conversion.
      Write(folder / "authoring" / file, layout.map.SerializeAsString());
      // Map levels borrow challenge layouts, and each game type reads from its own folder.
      Write(folder / "map" / file, bytes);
      if (FillIdRange::ChallengeLevel.IsIn(fillId)) Write(folder / "challenge" / file, bytes);
    }
  }
}

// Every country table starts from the default one. The first gets all levels and the other two
// only the leading kRegionalLevels: of 300 entries they keep the first 100, and a list of 100 or
// fewer stays whole.
void DeriveCountryTables(const fs::path& content, const fs::path& baked) {
  auto levels = nlohmann::json::parse(std::ifstream(content / "tables/map_gamelevel_default.json"));
  // Has to be written before the list is cut below.
  Write(baked / "tables/map_gamelevel_br.json", levels.dump());
  if (levels.size() > kRegionalLevels) levels.erase(levels.begin() + kRegionalLevels, levels.end());
  Write(baked / "tables/map_gamelevel_mx.json", levels.dump());
  Write(baked / "tables/map_gamelevel_us.json", levels.dump());
}

int Run(int argc, char** argv) {
  // The program's own name is counted, so 3 means two folders. Wrong usage returns 2 before
  // anything is written or removed.
  if (argc != 3) {
    fmt::print(stderr, "usage: tovanji-layouts CONTENT_FOLDER BAKED_FOLDER\n");
    return 2;
  }
  ConvertLayouts(argv[1], argv[2]);
  DeriveCountryTables(argv[1], argv[2]);
  return 0;
}

}  // namespace
}  // namespace ZtGame

int main(int argc, char** argv) { return ZtGame::RunCommand(ZtGame::Run, argc, argv); }
