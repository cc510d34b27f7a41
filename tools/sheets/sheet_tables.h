#pragma once

#include <filesystem>
#include <string>

#include "engine/core/strings.h"

namespace ZtGame {

// Converts one table between its JSON file and a workbook, whose sheet is named after that file.
struct SheetTable {
  using Conversion = void (*)(const std::filesystem::path& json, const std::filesystem::path& workbook);

  Conversion Export;
  // Writes the JSON file only when the whole sheet has been read.
  Conversion Import;
};

// The tables that are lists of records, by name.
engine::NameMap<SheetTable> SheetTables();

}  // namespace ZtGame
