/*
 * Builds a workbook of one sheet with libxlsxwriter and puts it in place of the target file. The
 * library writes to a temporary file, whose bytes are read back and only then written to the
 * target atomically, so an error while building never reaches the old file. Library errors become
 * a SheetError through Check.
 */
#include <fmt/format.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <memory>

#include "platform/files.h"
#include "tools/sheets/worksheet.h"

namespace ZtGame {
namespace {

constexpr double kColumnWidth = 16;

void Check(lxw_error result, std::string_view what) {
  if (result != LXW_NO_ERROR) throw SheetError(fmt::format("{}: {}", what, lxw_strerror(result)));
}

lxw_error WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const CellValue& value, lxw_format* format) {
  if (const auto* number = std::get_if<double>(&value))
    return worksheet_write_number(sheet, row, column, *number, format);
  if (const auto* flag = std::get_if<bool>(&value)) return worksheet_write_boolean(sheet, row, column, *flag, format);
  return worksheet_write_string(sheet, row, column, std::get<std::string>(value).c_str(), format);
}

void AddSheet(lxw_workbook* book, const std::string& name, const std::vector<SheetRow>& rows) {
  // Asked first because adding a sheet under a bad name only yields null, without the reason.
  Check(workbook_validate_sheet_name(book, name.c_str()), fmt::format("worksheet \"{}\"", name));
  lxw_worksheet* sheet = workbook_add_worksheet(book, name.c_str());
  lxw_format* heading = workbook_add_format(book);
  if (!sheet || !heading) throw std::bad_alloc();
  format_set_bold(heading);
  worksheet_freeze_panes(sheet, 1, 0);
  for (lxw_row_t row = 0; row < rows.size(); ++row) {
    for (lxw_col_t column = 0; column < static_cast<lxw_col_t>(rows[row].size()); ++column) {
      // The heading has a cell for every field, so its row alone sets all the widths.
      if (row == 0) worksheet_set_column(sheet, column, column, kColumnWidth, nullptr);
      // The library counts from 0, the message from 1 as the spreadsheet shows it. A text too long
      // for a cell is one such error.
      Check(WriteCell(sheet, row, column, rows[row][column], row == 0 ? heading : nullptr),
            fmt::format("row {}, column {}", row + 1, column + 1));
    }
  }
}

// The library writes only to a path, so it is given that of a nameless temporary file.
std::string WorkbookBytes(const std::string& name, const std::vector<SheetRow>& rows) {
  const std::unique_ptr<FILE, int (*)(FILE*)> scratch(std::tmpfile(), std::fclose);
  if (!scratch) throw SheetError("no temporary file can be made");
  // The path refers to the open descriptor, so "scratch" must stay open until the bytes have been
  // read back.
  const std::string path = fmt::format("/dev/fd/{}", fileno(scratch.get()));
  std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> book(workbook_new(path.c_str()), lxw_workbook_free);
  if (!book) throw std::bad_alloc();
  AddSheet(book.get(), name, rows);
  // Closing frees the workbook even when it fails, so ownership is given up first. If AddSheet
  // throws, the pointer frees it unsaved.
  Check(workbook_close(book.release()), "saving the workbook");
  return platform::ReadFile(path).value();
}

}  // namespace

void WriteWorksheet(const std::filesystem::path& file, const std::string& name, const std::vector<SheetRow>& rows) {
  platform::WriteFileAtomically(file, WorkbookBytes(name, rows));
}

}  // namespace ZtGame
