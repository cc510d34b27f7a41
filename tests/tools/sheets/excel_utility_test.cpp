/*
 * Checks the workbook reader and writer against openpyxl, so that a mistake shared by both of our
 * directions still shows. Small records go out and are read by a Python script, or come in from
 * one, and later tests look at error messages and at what a failed export leaves behind. The last
 * test sends each listed table out to a workbook and back and compares the JSON.
 */
#include "tools/sheets/excel_utility.h"

#include <gmock/gmock.h>

#include "engine/core/content_files.h"
#include "platform/files.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/sheets/sheet_tables.h"

namespace ZtGame {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The defaults are part of the tests: a cell that is missing or not read leaves its field as it is
// here, and "unnamed" tells that apart from an empty name.
struct Creature {
  int Id = 0;
  std::string Name = "unnamed";
  float Speed = 0;
  bool Bites = false;
  std::vector<int> Foods;
  int64_t Born = 0;

  bool operator==(const Creature&) const = default;
};
// The order given here is the order of the columns in an exported sheet.
ZT_RECORD(Creature, Id, Name, Speed, Bites, Foods, Born)

class Sheets : public tests::FrameworkFixture {
 protected:
  // Runs a script of the independent library, which finds the workbook's path in `path`.
  void Python(const std::string& body) const {
    const auto script = folder.Path() / "script.py";
    platform::WriteFileAtomically(script, fmt::format("import openpyxl\npath = '{}'\n{}", file.string(), body));
    // A failed assert in the script ends Python with a nonzero status, which fails the test here.
    ASSERT_EQ(std::system(("/usr/bin/python3 " + script.string()).c_str()), 0);
  }
  void PythonWrites(const std::string& rows) const {
    // The wanted sheet is the second one, so a reader that simply takes the first fails.
    Python(fmt::format(
        "book = openpyxl.Workbook()\nbook.active['A1'] = 'another sheet'\nsheet = book.create_sheet('sea')\n"
        "for row in {}: sheet.append(row)\nbook.save(path)",
        rows));
  }
  std::vector<Creature> Load() const { return ExcelUtility::LoadExcelInfo<Creature>(file, "sea"); }

  // Must stay above the path below, which is built from it when the fixture is constructed.
  tests::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "sea.xlsx";
  // Awkward values on purpose: markup characters, quotes, blanks at both ends, text that resembles
  // a formula, a very small float, and a whole number beyond 2^53, which a double cannot hold
  // exactly.
  const std::vector<Creature> creatures{{1, "蟹 <&> \"crab\"", 0.7f, true, {3, 4}, 639'000'000'000'000'001},
                                        {-2, " =1+1 ", 1e-7f, false, {}, 5}};
};

TEST_F(Sheets, AnotherLibraryReadsWhatWeWriteAndSoDoWe) {
  ExcelUtility::ExportExcelFile(file, creatures, "sea");
  // The large number is expected as text, which keeps all its digits, while 5 stays a number.
  // Loading has to accept both forms for the same field.
  Python(R"(rows = list(openpyxl.load_workbook(path)['sea'].values)
assert rows == [('Id', 'Name', 'Speed', 'Bites', 'Foods', 'Born'),
                (1, '蟹 <&> "crab"', 0.7, True, '[3,4]', '639000000000000001'),
                (-2, ' =1+1 ', 1e-7, False, '[]', 5)], rows)");
  EXPECT_EQ(Load(), creatures);
}

TEST_F(Sheets, WeReadWhatAnotherLibraryWrites) {
  // Columns are matched by their heading, not their place. The blank row still yields a record
  // made of defaults, and the text cells '8' and 'false' are converted to the field's type.
  PythonWrites(R"([['Name', 'Colour', 'Id', 'Bites', 'Foods', 'Speed', 'Born'],
                   ['鱼', 'red', 7, True, '[1, 2]', 2.5, 99], [], ['鱼', None, '8', 'false']])");
  // "Colour" is no field, and "Born" stands beyond the six columns that are read.
  EXPECT_EQ(Load(), (std::vector<Creature>{{7, "鱼", 2.5f, true, {1, 2}}, {}, {8, "鱼"}}));

  // A heading without rows is a valid empty table, unlike a sheet with nothing in it, which is an
  // error in the next test.
  PythonWrites("[['Id', 'Name']]");
  EXPECT_TRUE(Load().empty());
}

TEST_F(Sheets, LongAFailedImportSaysWhere) {
  const std::pair<const char*, const char*> cases[] = {
      {"[['Id'], [1], ['two'], [3]]", "row 3, column Id: \"two\""},
      {"[['Id'], [1.5]]", "row 2, column Id"},
      {"[['Id', 'Foods'], [1, '[1,']]", "row 2, column Foods"},
      {"[]", "is empty"},
  };
  // Rows in the messages are counted as in a spreadsheet, with the heading as row 1, so the second
  // record is in row 3.
  for (const auto& [rows, complaint] : cases) {
    PythonWrites(rows);
    EXPECT_THAT([&] { Load(); }, ThrowsMessage<SheetError>(HasSubstr(complaint)));
  }
  EXPECT_THAT([&] { ExcelUtility::LoadExcelInfo<Creature>(file, "sky"); },
              ThrowsMessage<SheetError>(HasSubstr("no worksheet \"sky\"")));
  platform::WriteFileAtomically(file, "no archive");
  EXPECT_THAT([&] { Load(); }, ThrowsMessage<SheetError>(HasSubstr("sea.xlsx: it cannot be opened")));
}

TEST_F(Sheets, AFailedExportLeavesTheOldFile) {
  ExcelUtility::ExportExcelFile(file, creatures, "sea");
  // A cell holds at most 32,767 characters, and a sheet's name may not contain a slash, so both
  // exports must fail.
  const std::vector<Creature> overlong{{.Name = std::string(40'000, 'x')}};
  EXPECT_THROW(ExcelUtility::ExportExcelFile(file, overlong, "sea"), SheetError);
  EXPECT_THROW(ExcelUtility::ExportExcelFile(file, creatures, "no/name"), SheetError);
  {
    // The fault lives only inside these braces. It strikes while the file is being written, and so
    // surfaces as a system error instead of a SheetError.
    const platform::WriteFault fault(platform::WriteStep::Write);
    EXPECT_THROW(ExcelUtility::ExportExcelFile(file, std::vector<Creature>(), "sea"), std::system_error);
  }
  // All three failures came after a good export to the same path, so the old records must still
  // load.
  EXPECT_EQ(Load(), creatures);
}

// An import writes every field, so the table has come through when each value of the original is still there.
TEST_F(Sheets, LongEveryTableSurvivesTheRoundTrip) {
  for (const auto& [name, table] : SheetTables()) {
    // The workbook is overwritten for each table, while the imported copies gather in the
    // temporary folder under their original names.
    const std::filesystem::path original = ContentFiles::Require("tables/" + name + ".json");
    table.Export(original, file);
    table.Import(folder.Path() / original.filename(), file);
  }
  // The comparison runs one way: extra keys in the copy are allowed, but lists must have equal
  // length. Floats may differ by one part in a million, because a float field does not keep every
  // digit of the JSON number. The path of one known table serves only to find the folder of the
  // originals.
  Python(fmt::format(R"(import json, math, pathlib
def kept(old, new):
    if isinstance(old, dict): return all(key in new and kept(value, new[key]) for key, value in old.items())
    if isinstance(old, list): return len(old) == len(new) and all(map(kept, old, new))
    return math.isclose(old, new, rel_tol=1e-6) if isinstance(old, float) else old == new
for copy in pathlib.Path(path).parent.glob('*.json'):
    assert kept(json.loads(pathlib.Path('{}', copy.name).read_text()), json.loads(copy.read_text())), copy.name)",
                     ContentFiles::Require("tables/pet_config.json").parent_path().string()));
}

}  // namespace
}  // namespace ZtGame
