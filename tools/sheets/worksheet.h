#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// One worksheet of an xlsx file, as plain values.
namespace ZtGame {

// A file that cannot be read or written, or a cell that does not fit its field. The message says where.
struct SheetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using CellValue = std::variant<std::string, double, bool>;
using SheetRow = std::vector<CellValue>;

// The cells that hold something, as texts. Rows and columns count from 1.
class SheetTexts {
 public:
  void Set(int row, int column, std::string text) { cells_[{row, column}] = std::move(text); }
  // Empty for an empty cell.
  std::string At(int row, int column) const;
  // 0 when no cell is used.
  int LastRow() const { return cells_.empty() ? 0 : cells_.rbegin()->first.first; }

 private:
  std::map<std::pair<int, int>, std::string> cells_;
};

SheetTexts ReadWorksheet(const std::filesystem::path& file, const std::string& name);

// Replaces the file by a workbook of this one sheet, whose first row is the heading. A failure leaves the old file.
void WriteWorksheet(const std::filesystem::path& file, const std::string& name, const std::vector<SheetRow>& rows);

}  // namespace ZtGame
