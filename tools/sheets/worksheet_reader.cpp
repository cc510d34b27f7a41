// An xlsx file is a zip archive of XML parts. The workbook names its sheets, a list of relationships says which part
// holds each, and most texts stand in one shared part.
#include <fmt/format.h>
#include <zip.h>

#include <memory>
#include <pugixml.hpp>

#include "engine/core/strings.h"
#include "tools/sheets/worksheet.h"

namespace ZtGame {
namespace {

// The row limit of the xlsx format. LoadExcelInfo makes a record for each row up to the last one,
// so a wild row number must not get through.
constexpr int kMostRows = 1'048'576;
// Enough for the format's last column, XFD.
constexpr size_t kMostColumnLetters = 3;
constexpr int kAlphabet = 26;

// Keeps the archive open and parses single parts on demand. The archive is only read, so it is
// discarded rather than closed with changes. Messages here begin with "it" because ReadWorksheet
// puts the file's name in front.
class Package {
 public:
  explicit Package(const std::filesystem::path& file) : zip_(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!zip_) throw SheetError("it cannot be opened as an xlsx file");
  }

  pugi::xml_document Part(const std::string& name) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen(zip_.get(), name.c_str(), 0), zip_fclose);
    if (!entry) throw SheetError(fmt::format("it has no part {}", name));
    std::string bytes;
    char block[BUFSIZ];
    // The count outlives the loop to tell the two endings apart: 0 is the end of the entry, a
    // negative number a failed read.
    zip_int64_t count = 0;
    while ((count = zip_fread(entry.get(), block, sizeof block)) > 0) bytes.append(block, count);
    pugi::xml_document part;
    // By default pugixml drops text made only of white space; the extra flag keeps it where it is
    // an element's sole content, so a cell holding one space keeps it. The parser copies the
    // buffer, so the document may outlive "bytes".
    if (count < 0 ||
        !part.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
      throw SheetError(fmt::format("its part {} is damaged", name));
    }
    return part;
  }

 private:
  std::unique_ptr<zip_t, void (*)(zip_t*)> zip_;
};

// A target is relative to the workbook's folder, unless it starts at the archive's root.
std::string PartName(pugi::xml_node relationship) {
  // Names inside the archive have no leading slash: "worksheets/sheet1.xml" and
  // "/xl/worksheets/sheet1.xml" both become "xl/worksheets/sheet1.xml".
  const std::string target = relationship.attribute("Target").value();
  return target.starts_with('/') ? target.substr(1) : "xl/" + target;
}

// Control characters, which XML cannot hold, are written like "_x000D_", and the underscore of a look-alike likewise.
std::string Unescaped(std::string text) {
  constexpr size_t kLength = 7;
  constexpr unsigned kLastAscii = 0x7F;
  // The step past each replaced character keeps a decoded underscore from starting another escape:
  // "_x005F_x000D_" becomes "_x000D_" and stays so. The length test keeps the look at the closing
  // underscore within the text.
  for (size_t at = 0; (at = text.find("_x", at)) != text.npos && at + kLength <= text.size(); ++at) {
    unsigned code = 0;
    const char* last = &text[at + kLength - 1];
    // The number must end exactly at the closing underscore, so all four characters between have
    // to be hexadecimal digits.
    const bool isEscape = *last == '_' && std::from_chars(&text[at + 2], last, code, 16).ptr == last;
    // A code above ASCII would not fit in one byte of UTF-8, so such an escape stays as it was
    // written.
    if (isEscape && code <= kLastAscii) text.replace(at, kLength, 1, static_cast<char>(code));
  }
  return text;
}

// A text is either plain or a series of runs, each with a format of its own.
std::string TextOf(pugi::xml_node item) {
  std::string text = item.child_value("t");
  for (const pugi::xml_node run : item.children("r")) text += run.child_value("t");
  return Unescaped(std::move(text));
}

std::vector<std::string> SharedStrings(const Package& package, pugi::xml_node relationships) {
  std::vector<std::string> texts;
  for (const pugi::xml_node relationship : relationships) {
    // Only the ending is compared, because the strict and the transitional form of the format use
    // different prefixes. A workbook without this part yields an empty list, which is fine until a
    // cell refers to it.
    if (!std::string_view(relationship.attribute("Type").value()).ends_with("/sharedStrings")) continue;
    const pugi::xml_document part = package.Part(PartName(relationship));
    // Empty texts are kept too, because cells refer to an entry by its position.
    for (const pugi::xml_node item : part.document_element().children("si")) texts.push_back(TextOf(item));
  }
  return texts;
}

// Gives a cell's content as the text that SheetCells::Parse will read. Numbers and formula results
// pass through as stored; booleans are stored as 0 or 1 and become words, whose case the parser
// ignores.
std::string CellText(pugi::xml_node cell, const std::vector<std::string>& shared) {
  const std::string_view type = cell.attribute("t").value();
  std::string value = cell.child_value("v");
  // Inline text stands in "is" instead of "v", so this has to come before the test for an empty
  // value.
  if (type == "inlineStr") return TextOf(cell.child("is"));
  if (value.empty()) return value;
  if (type == "b") return value == "0" ? "False" : "True";
  if (type != "s") return Unescaped(value);
  const std::optional<size_t> index = engine::ParseNumber<size_t>(value);
  // Indexes count from 0, so with three shared strings 2 is the last valid one.
  if (!index || *index >= shared.size()) throw SheetError(fmt::format("it has no shared string {}", value));
  return shared[*index];
}

// "AB12" is in column 28. A cell without a reference follows the one before.
int ColumnOf(pugi::xml_node cell, int previous) {
  int column = 0;
  // For "AB12" the first three characters are "AB1": A gives 1, B gives 1 * 26 + 2 = 28, and the
  // digit is skipped. The cut also keeps a long run of letters from overflowing the number.
  for (const char letter : std::string_view(cell.attribute("r").value()).substr(0, kMostColumnLetters)) {
    if (letter >= 'A' && letter <= 'Z') column = column * kAlphabet + (letter - 'A' + 1);
  }
  return column > 0 ? column : previous + 1;
}

SheetTexts ReadCells(pugi::xml_node worksheet, const std::vector<std::string>& shared) {
  SheetTexts texts;
  int row = 0;
  for (const pugi::xml_node cells : worksheet.child("sheetData").children("row")) {
    // A row without a number follows the one before, the first being 1. Text that is no number
    // reads as 0 and is refused below.
    row = cells.attribute("r").as_int(row + 1);
    if (row < 1 || row > kMostRows) throw SheetError(fmt::format("it has a row numbered {}", row));
    int column = 0;
    for (const pugi::xml_node cell : cells.children("c")) {
      column = ColumnOf(cell, column);
      // Cells that have only a format are left out, so they do not push LastRow down and add blank
      // records.
      if (std::string text = CellText(cell, shared); !text.empty()) texts.Set(row, column, std::move(text));
    }
  }
  return texts;
}

// Follows the name to the cells: the workbook part gives the sheet's relationship id, and the
// relationship gives the part. Nodes point into their documents, so each document is held in a
// variable while its nodes are in use.
SheetTexts ReadSheet(const Package& package, const std::string& name) {
  const pugi::xml_document workbook = package.Part("xl/workbook.xml");
  const pugi::xml_node sheet =
      workbook.document_element().child("sheets").find_child_by_attribute("name", name.c_str());
  if (!sheet) throw SheetError(fmt::format("it has no worksheet \"{}\"", name));
  const pugi::xml_document links = package.Part("xl/_rels/workbook.xml.rels");
  const pugi::xml_node relationships = links.document_element();
  const pugi::xml_document worksheet =
      package.Part(PartName(relationships.find_child_by_attribute("Id", sheet.attribute("r:id").value())));
  return ReadCells(worksheet.document_element(), SharedStrings(package, relationships));
}

}  // namespace

std::string SheetTexts::At(int row, int column) const {
  const auto cell = cells_.find({row, column});
  return cell == cells_.end() ? std::string() : cell->second;
}

SheetTexts ReadWorksheet(const std::filesystem::path& file, const std::string& name) {
  try {
    // The result owns its texts, so the archive can be closed as soon as this statement ends.
    return ReadSheet(Package(file), name);
  } catch (const SheetError& error) {
    throw SheetError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace ZtGame
