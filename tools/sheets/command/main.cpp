// Converts the game's tables to spreadsheets and back. See docs/tools.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/run_command.h"
#include "tools/sheets/sheet_tables.h"

namespace ZtGame {
namespace {

int Run(int argc, char** argv) {
  const auto tables = SheetTables();
  std::filesystem::path content = "content";
  std::string table;
  std::string workbook;
  CLI::App app("Converts the tables of Tovanji to spreadsheets and back");
  // Subcommands inherit this setting when they are added, so it must come first. It lets
  // "--content" also stand after the subcommand, as in "export normaltile out.xlsx --content
  // other".
  app.require_subcommand(1)->fallthrough();
  app.add_option("--content", content, "The content folder")->check(CLI::ExistingDirectory);
  app.add_subcommand("list", "Print the names of the tables")->callback([&] {
    for (const auto& [name, conversions] : tables) fmt::print("{}\n", name);
  });
  const auto addConversion = [&](const char* name, const char* help, SheetTable::Conversion SheetTable::* convert) {
    CLI::App* command = app.add_subcommand(name, help);
    // Both commands bind the same two variables, which is sound because exactly one subcommand
    // must be given.
    command->add_option("table", table, "The table's name")->required();
    command->add_option("file", workbook, "The xlsx file")->required();
    // The callback runs inside CLI11_PARSE, after addConversion has returned, so its parameter
    // "convert" is copied. The references are to locals of Run, which are still alive. What a
    // conversion throws is no parse error and passes on to RunCommand.
    command->callback([&, convert] {
      if (!tables.contains(table)) throw std::runtime_error(fmt::format("\"list\" names no table {}", table));
      (tables.at(table).*convert)(content / "tables" / (table + ".json"), workbook);
    });
  };
  addConversion("export", "Write a table as a spreadsheet", &SheetTable::Export);
  addConversion("import", "Replace a table by a spreadsheet's rows", &SheetTable::Import);
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace ZtGame

int main(int argc, char** argv) { return ZtGame::RunCommand(ZtGame::Run, argc, argv); }
