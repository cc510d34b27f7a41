#pragma once

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/json/json.h"
#include "framework/util/string_extention.h"
#include "game/prelude.h"
#include "tools/sheets/worksheet.h"

// Moves lists of records between memory and worksheets: the field names in row 1, then one record a row. Numbers,
// booleans and texts are cells of their kind; a list, a map or an inner record is its JSON text.
namespace ZtGame {

namespace SheetCells {

// Throws a SheetError when the text is no such value.
template <class T>
T Parse(std::string_view text) {
  if constexpr (std::same_as<T, std::string>) {
    return T(text);
  } else if constexpr (std::same_as<T, bool>) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    throw SheetError(fmt::format("\"{}\" is neither true nor false", text));
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(Parse<std::underlying_type_t<T>>(text));
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (const std::optional<T> number = TryParse<T>(text)) return *number;
    throw SheetError(fmt::format("\"{}\" is not a {}", text, std::integral<T> ? "whole number in range" : "number"));
  } else {
    try {
      return FromJson<T>(text);
    } catch (const JsonError& error) {
      throw SheetError(error.what());
    }
  }
}

template <class T>
CellValue From(const T& value) {
  if constexpr (std::same_as<T, std::string> || std::same_as<T, bool>) {
    return value;
  } else if constexpr (std::floating_point<T>) {
    // By way of its shortest digits, so that 0.7f does not show as 0.699999988.
    return Parse<double>(fmt::to_string(value));
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    // A spreadsheet keeps 15 digits of a number.
    constexpr int64_t kLargestExact = 999'999'999'999'999;
    const auto number = static_cast<int64_t>(value);
    if (number < -kLargestExact || number > kLargestExact) return std::to_string(number);
    return static_cast<double>(number);
  } else {
    return ToJson(value);
  }
}

}  // namespace SheetCells

namespace ObjectExtend {

// Does nothing when the record has no field of exactly that name; throws a SheetError when the text does not fit it.
template <DescribedRecord T>
void SetPropertyValue(T& instance, std::string_view propertyName, std::string_view propertyValue) {
  ForEachField(instance, [&]<class Field>(std::string_view name, Field& field) {
    if (name == propertyName) field = SheetCells::Parse<Field>(propertyValue);
  });
}

}  // namespace ObjectExtend

namespace ExcelUtility {

template <DescribedRecord T>
SheetRow Heading() {
  SheetRow names;
  const T blank{};
  ForEachField(blank, [&](std::string_view name, const auto&) { names.emplace_back(std::string(name)); });
  return names;
}

// Looks at as many columns as T has fields. An empty cell leaves its field at the default. Answers every row, or else
// throws a SheetError that names the first one to fail.
template <DescribedRecord T>
std::vector<T> LoadExcelInfo(const std::filesystem::path& excelFile, const std::string& tableName) {
  const SheetTexts sheet = ReadWorksheet(excelFile, tableName);
  if (sheet.LastRow() == 0) throw SheetError(fmt::format("{}: \"{}\" is empty", excelFile.string(), tableName));
  const auto columns = std::ssize(Heading<T>());
  std::vector<T> records;
  for (int row = 2; row <= sheet.LastRow(); ++row) {
    T& record = records.emplace_back();
    for (int column = 1; column <= columns; ++column) {
      const std::string name = sheet.At(1, column);
      const std::string value = sheet.At(row, column);
      try {
        if (!value.empty()) ObjectExtend::SetPropertyValue(record, name, value);
      } catch (const SheetError& error) {
        throw SheetError(fmt::format("{}: row {}, column {}: {}", excelFile.string(), row, name, error.what()));
      }
    }
  }
  return records;
}

// A failure is thrown and leaves the old file as it was.
template <DescribedRecord T>
void ExportExcelFile(const std::filesystem::path& path, const std::vector<T>& listInfo, const std::string& tableName) {
  std::vector<SheetRow> rows{Heading<T>()};
  for (const T& record : listInfo) {
    SheetRow& row = rows.emplace_back();
    ForEachField(record, [&](std::string_view, const auto& field) { row.push_back(SheetCells::From(field)); });
  }
  WriteWorksheet(path, tableName, rows);
  Log::Debug("导出excel成功");
}

}  // namespace ExcelUtility
}  // namespace ZtGame
