/*
 * Tests the text format for level layouts: where drawn tiles end up, how mistakes are reported and
 * which finished stages are refused. The first two tests parse text directly, while the last one
 * passes built stages to the fault finder.
 */
#include "tools/levels/layout_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/level_support.h"

namespace ZtGame {
namespace {

using namespace testing;

TEST(LayoutTextTest, CentresEachLayerOnItsMarks) {
  const auto layouts = ParseLayouts("# two floors\nlayout hut\nfills 3 14\n|  []  | ..[]\n| [][]\n", "test");
  EXPECT_THAT(layouts.at(0).fillIds, ElementsAre(3, 14));
  std::vector<std::pair<int, int>> positions;
  for (const PLevelLayer& layer : layouts[0].map.level_parts(0).layers()) {
    for (const PVector2& position : layer.tile_positions()) positions.emplace_back(position.x(), position.y());
  }
  // A character is 50 wide and a row 100 high. Counted from 0 after the bar, the first layer's
  // marks fill characters 1 to 4, so the upper tile on 2 and 3 is centred at 0 and the lower two
  // at -50 and 50. Dots count as marks but not as tiles, which moves the second layer's tile to
  // 50.
  EXPECT_THAT(positions, ElementsAre(Pair(0, 50), Pair(-50, -50), Pair(50, -50), Pair(50, 0)));
  EXPECT_EQ(layouts[0].map.level_parts(0).total_tiles(), 4);
}

TEST(LayoutTextTest, AMistakeNamesItsLine) {
  for (const char* line : {"fills 1 x", "heap 0 0 3 Sideways", "heap 0 0", "| [] ]", "colour red"}) {
    EXPECT_THAT([&] { ParseLayouts(std::string("layout a\n") + line, "a.layouts"); },
                ThrowsMessage<std::runtime_error>(StartsWith("a.layouts:2: ")))
        << line;
  }
}

TEST(LayoutTextTest, FindsStagesThatCannotBePlayedOrShown) {
  EXPECT_EQ(FindLayoutFault(tests::Pyramid()), "");
  // The first stage has 4 tiles. The other drawn ones have 3 and 12, whole triples, so that their
  // own fault is the one found.
  const std::pair<const char*, const char*> cases[] = {{"| [][]\n| [][]", "triples"},
                                                       {"| [][][]", "above the centre"},
                                                       {"heap 0 100 3 Center", "not centred"},
                                                       {"heap 0 0 21 Center", "deep"},
                                                       {"| [][][][][][]\n| [][][][][][]", "too wide"}};
  for (const auto& [text, fault] : cases) EXPECT_THAT(FindLayoutFault(tests::StageOf(text)), HasSubstr(fault));
}

}  // namespace
}  // namespace ZtGame
