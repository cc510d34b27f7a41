/*
 * Compares the challenge table with the IDs, sprites and texts that its rows depend on. The row
 * count is asserted first, because the expected ID of each level is worked out from its row index.
 * A second pass follows the rows that name a gold event into the event table and on to the event's
 * icon.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/draw/sprite.h"
#include "engine/text/string_table.h"
#include "game/data/challenge/challenge_level_id.h"
#include "game/data/config/configs.h"
#include "game/data/config/level_config.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/prelude.h"
#include "tests/support/framework_fixture.h"

namespace ZtGame {
namespace {

constexpr int kWeeks = 54;
// As many as the templates have room for.
constexpr int kPictures = 2;
constexpr int kPieces = 6;

class ChallengeContent : public tests::FrameworkFixture {
 protected:
  static auto Levels() { return TableRows<ChallengeGameLevelConfig>(Configs::CHALLENGE_GAME_LEVEL_CFG); }
};

TEST_F(ChallengeContent, EveryWeekHasItsNamePicturesPiecesAndChests) {
  ASSERT_EQ(Levels().size(), kWeeks * kPictures * kPieces);
  for (int row = 0; const ChallengeGameLevelConfig& level : Levels()) {
    // Rows run by week, then picture, then piece, each counted from 1. Row 20 gives week 20 / 12 +
    // 1 = 2, picture 20 / 6 % 2 + 1 = 2 and piece 20 % 6 + 1 = 3.
    const ChallengeLevelId id{row / (kPictures * kPieces) + 1, row / kPieces % kPictures + 1, row % kPieces + 1};
    ++row;
    SCOPED_TRACE(level.LevelId);
    ASSERT_EQ(level.LevelId, ToText(id));
    // The last piece of a picture has rewards and the pieces before it have none.
    EXPECT_EQ(level.Rewards.empty(), id.fragId != kPieces);
    EXPECT_NE(FindSprite(ChallengePictureName(id.themeId, id.imgId)), nullptr);
    const std::string key = fmt::format("challenge_theme_{}", id.themeId);
    // A text equal to its own key counts as missing.
    EXPECT_NE(Localize(key), key);
  }
}

TEST_F(ChallengeContent, GoldEventsCanBeCompletedAndDrawn) {
  for (const ChallengeGameLevelConfig& level : Levels()) {
    if (level.CollectEvent == 0) continue;
    SCOPED_TRACE(level.LevelId);
    const auto* gold =
        FindBy(TableRows<GameCollectEvent>("game_collectevent"), &GameCollectEvent::CollectId, level.CollectEvent);
    ASSERT_NE(gold, nullptr);
    ASSERT_EQ(gold->Rewards.size(), 1u);
    EXPECT_GT(gold->Count, gold->Rewards.front().StepCount);
    // The step count stands twice in the name: 3 gives battle_icon_gold_3_3.
    EXPECT_NE(FindSprite(fmt::format("battle_icon_gold_{0}_{0}", gold->StepCount)), nullptr);
  }
}

}  // namespace
}  // namespace ZtGame
