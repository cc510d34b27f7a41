/*
 * Checks FillIdRange::WhichLevel at both ends of its ranges: 10000 to 10029 is Challenge inside an
 * otherwise Normal stretch, and 100000, just past Triple, falls back to Normal.
 */
#include "game/data/ids/ranges.h"

#include <gtest/gtest.h>

namespace ZtGame {
namespace {

TEST(FillIdRange, ChallengeIdsAreCutOutOfTheNormalRangeAndStraysAreNormal) {
  using enum EnumFillType;
  const std::pair<int, EnumFillType> cases[] = {
      {0, Normal},      {9999, Normal},   {10000, Challenge}, {10029, Challenge}, {10030, Normal}, {79999, Normal},
      {80000, Explore}, {89999, Explore}, {90000, Triple},    {99999, Triple},    {100000, Normal}};
  for (const auto& [fillId, expected] : cases) EXPECT_EQ(FillIdRange::WhichLevel(fillId), expected) << fillId;
}

}  // namespace
}  // namespace ZtGame
