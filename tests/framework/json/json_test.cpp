/*
 * Converts described structs to JSON and back, and checks field order, lenient reading and the
 * wording of errors. Records, nested lists, maps and optionals take part, so one round trip covers
 * each kind of field. Text that cannot be read raises a JsonError that leads to the spot.
 */
#include "framework/json/json.h"

#include <gmock/gmock.h>

#include <map>
#include <vector>

namespace ZtFramework {
namespace {

enum class Size { Small, Large };

struct Prize {
  int Id = 0;
  // A default other than 0 lets a test tell a missing field from a zeroed one.
  int Num = 1;
};
ZT_RECORD(Prize, Id, Num)

struct Chest : Prize {
  std::string Name;
  float Chance = 0;
  Size Kind{};
  std::vector<Prize> Prizes;
  std::map<int, bool> Seen;
  std::optional<int64_t> Until;
};
// Naming Prize as the base puts Id and Num before Chest's own fields.
BOOST_DESCRIBE_STRUCT(Chest, (Prize), (Name, Chance, Kind, Prizes, Seen, Until))

TEST(Json, ARecordIsWrittenInTheOrderOfItsFieldsAndReadBack) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the integer must not pass through
  // one. Enumerations are written as numbers and the map's int keys as strings.
  const std::string text =
      R"({"Id":3,"Num":4,"Name":"a\"é","Chance":0.1,"Kind":1,"Prizes":[{"Id":5,"Num":6}],"Seen":{"7":true},"Until":9007199254740993})";
  EXPECT_EQ(ToJson(FromJson<Chest>(text)), text);
  EXPECT_EQ(ToJson(std::vector<Prize>(1), JsonWriter::Style::Indented),
            "[\n  {\n    \"Id\": 0,\n    \"Num\": 1\n  }\n]");
}

TEST(Json, KeysMatchExactlyOrElseInAnyCaseAndMissingOnesKeepTheirDefaults) {
  // A leading byte order mark is skipped. The exact Id beats ID whatever their order, unknown keys
  // are ignored, "3" and 4.0 pass as whole numbers, and null leaves the default 1.
  const auto prizes = FromJson<std::vector<Prize>>(
      "\xEF\xBB\xBF"
      R"([{"ID": 1, "Id": 2, "Colour": []}, {"id": "3", "num": 4.0}, {"Num": null}])");
  EXPECT_EQ(ToJson(prizes), R"([{"Id":2,"Num":1},{"Id":3,"Num":4},{"Id":0,"Num":1}])");
}

TEST(Json, AnErrorNamesTheRowTheFieldAndTheValue) {
  // The path runs from the outermost row to the field, with rows counted from 1. The last case
  // nests 100,000 lists: it must end in an ordinary error at the first inner list, not exhaust the
  // stack.
  const std::pair<std::string, const char*> cases[] = {
      {R"([{}, {"Prizes": [{"Num": "many"}]}])", "row 2: Prizes: row 1: Num: expected a whole number, found \"many\""},
      {R"([{"Id": 2147483648}])", "row 1: Id: expected a number from"},
      {R"([{"Id": 1.5}])", "found 1.5"},
      {"{}", "expected a list"},
      {"[\n{,", "line 2"},
      {std::string(100'000, '[') + std::string(100'000, ']'), "expected an object"}};
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { FromJson<std::vector<Chest>>(text); },
                ::testing::ThrowsMessage<JsonError>(::testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace ZtFramework
