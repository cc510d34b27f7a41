#pragma once

#include <filesystem>
#include <string>

#include "engine/core/content_files.h"
#include "game/levelgen/rules/layout.h"
#include "tools/levels/layout_text.h"

namespace tests {

// The stage of a layout's text, without its "layout" line.
inline ZtGame::PTilePart StageOf(const std::string& text) {
  return ZtGame::ConvertLayout(ZtGame::ParseLayouts("layout test\n" + text, "test").at(0).map).level_parts(0);
}

// A row of `columns` heaps that do not touch, each `depth` tiles deep.
inline ZtGame::PTilePart Columns(int columns, int depth) {
  std::string text;
  for (int i = 0; i < columns; ++i) {
    text += "heap " + std::to_string(200 * i) + " 0 " + std::to_string(depth) + " Center\n";
  }
  return StageOf(text);
}

// 54 tiles in four depths, mirror-symmetric.
inline ZtGame::PTilePart Pyramid() {
  return StageOf(R"(| [][][][][] | [][][][] | [][][] | [][]
                    | [][][][][] | [][][][] | [][][] | [][]
                    | [][][][][] | [][][][] | [][][]
                    | [][][][][] | [][][][]
                    | [][][][][])");
}

// The folder of the layouts and tables that ship.
inline std::filesystem::path ShippedContent() {
  return engine::ContentFiles::Find("tables/map_gamelevel_default.json").value().parent_path().parent_path();
}

}  // namespace tests
