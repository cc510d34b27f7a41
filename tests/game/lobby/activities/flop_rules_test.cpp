/*
 * Checks the rules of the card flip without any dialog. DealFlopCards lays out nine cards,
 * FlopRound turns them over one by one into a tray, and FlopVisit decides from the day's tickets
 * what comes after a round. Luck is passed to each flip, so a case can search for the seed that
 * turns up the kind it wants.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/lobby/activities/card_flip/flop_round.h"
#include "game/lobby/activities/card_flip/flop_states.h"
#include "schemas/UserCacheData.pb.h"
#include "tests/support/engine_fixture.h"

namespace ZtGame {
namespace {

using engine::RandomStream;
using Kinds = std::vector<int>;
using FlopRules = tests::EngineFixture;

std::map<int, int> CardsByKind(const EnterFlopSmallGameData& deal) {
  std::map<int, int> counts;
  // at throws when a dealt card has no kind, so such a deal fails here.
  for (const int id : deal.CardIds) ++counts[deal.CardTypeId.at(id)];
  return counts;
}

FlopRound UnaidedRound() { return FlopRound(DealFlopCards({1, 2, 3}, 0)); }

// Looks for the luck that turns up this kind.
FlopFlip FlipKind(FlopRound& round, int kind) {
  // The search has no upper limit, so the caller must ask for a kind that the open round can still
  // turn up.
  for (int seed = 0;; ++seed) {
    // Flips a copy, so seeds that turn up another kind leave the round as it was.
    FlopRound trial = round;
    RandomStream luck(seed);
    if (const FlopFlip flip = trial.Flip(luck).value(); flip.kind == kind) {
      round = trial;
      return flip;
    }
  }
}

Kinds KindsOf(const FlopRound& round, Kinds ids) {
  for (int& id : ids) id = round.KindOf(id);
  return ids;
}

int WinsOfAThousand(float percent) {
  RandomStream luck(7);
  int wins = 0;
  for (int i = 0; i < 1000; ++i) {
    FlopRound round(DealFlopCards({1, 2, 3}, percent));
    // Flip returns nothing once the round is won or lost, which ends the loop.
    while (round.Flip(luck)) {
    }
    wins += round.Outcome() == FlopOutcome::Won;
  }
  return wins;
}

TEST_F(FlopRules, DealsThreeCardsOfEachDrawnKind) {
  const auto counts = CardsByKind(DealFlopCards({5, 6, 7, 8, 9}, 50));
  EXPECT_EQ(counts.size(), 3u);
  for (const auto& [kind, count] : counts) EXPECT_EQ(count, 3) << kind;
  // Nine cards are dealt whatever is drawn. A single kind is filled up with kind 1, and a kind
  // that was drawn twice gets six cards.
  EXPECT_EQ(CardsByKind(DealFlopCards({5}, 50)), (std::map<int, int>{{1, 6}, {5, 3}}));
  EXPECT_EQ(CardsByKind(DealFlopCards({5, 6, 5}, 50)), (std::map<int, int>{{5, 6}, {6, 3}}));
}

TEST_F(FlopRules, AFourthCardThatMakesATripleJoinsItsKindAndDoesNotLose) {
  FlopRound round = UnaidedRound();
  for (const int kind : {1, 2, 1}) FlipKind(round, kind);
  // The tray holds 1, 1, 2 before this flip. It reports all four cards, sorted by kind, then gives
  // up the triple and keeps only the 2.
  const FlopFlip flip = FlipKind(round, 1);
  EXPECT_EQ(KindsOf(round, flip.tray), (Kinds{1, 1, 1, 2}));
  EXPECT_EQ(KindsOf(round, flip.triple), (Kinds{1, 1, 1}));
  EXPECT_EQ(KindsOf(round, round.Tray()), Kinds{2});
  for (const int kind : {2, 3, 2, 3}) EXPECT_EQ(FlipKind(round, kind).outcome, FlopOutcome::Open);
  EXPECT_EQ(FlipKind(round, 3).outcome, FlopOutcome::Won);
}

TEST_F(FlopRules, ALostRoundTakesNoMoreFlips) {
  FlopRound round = UnaidedRound();
  for (const int kind : {1, 2, 2}) FlipKind(round, kind);
  // The tray was 1, 2, 2, so this fourth card completes no triple, and that loses the round. The
  // tray keeps its cards.
  EXPECT_EQ(FlipKind(round, 1).outcome, FlopOutcome::Lost);
  RandomStream luck(1);
  EXPECT_FALSE(round.Flip(luck));
  EXPECT_EQ(KindsOf(round, round.Tray()), (Kinds{1, 1, 2, 2}));
  // A round without a deal accepts no flip either.
  EXPECT_FALSE(FlopRound().Flip(luck));
}

TEST_F(FlopRules, ThePercentageSetsTheOdds) {
  // At 99 percent no round may be lost. The other limits are wide because they only place the odds
  // above half or near the bottom.
  EXPECT_EQ(WinsOfAThousand(99), 1000);
  EXPECT_GT(WinsOfAThousand(65), 500);
  EXPECT_LT(WinsOfAThousand(0), 150);
}

// A day of three tickets and gifts; each ticket earned is 'W'on, 'L'ost or '.' not played.
FanFanUIData Day(std::string_view tickets) {
  const int earned = static_cast<int>(tickets.size());
  FanFanUIData day{.IsUnlock = true,
                   .Quality = earned,
                   .LimitedQuality = 3,
                   .PlayTime = static_cast<int>(std::ranges::count(tickets, 'W')),
                   .HeartCount = earned,
                   .RewardCounts = {1, 2, 3}};
  for (const char ticket : tickets) {
    day.RewardStatus.push_back(ticket == 'W' ? PLAYING_REWARDED : ticket == 'L' ? PLAYING_FINISHED : PLAYING_UNSTART);
  }
  // Tickets not yet earned are padded with the same status as earned but unplayed ones, so only
  // the counts set above tell the two apart.
  day.RewardStatus.resize(3, PLAYING_UNSTART);
  return day;
}

TEST(FlopVisit, ChoosesTheStateFromTheTicketsAndOffersOneAdRound) {
  using enum EnumFlopGameState;
  const struct {
    std::string_view tickets;
    bool lastWon;
    EnumFlopGameState onOpening, afterRound, afterAnother;
  } cases[] = {
      {"", false, GoToPlayLevel, GoToPlayLevel, GoToPlayLevel},
      {"W.", true, Playing, Playing, Playing},
      {"L.", false, Playing, FailedToUseHeart, FailedToUseHeart},
      {"LW", true, GoToPlayLevel, GoToPlayLevel, GoToPlayLevel},
      {"WL", false, GoToPlayLevel, UseAdOrGoLevelToPlay, GoToPlayLevel},
      {"WWL", false, OverToComeBack, UseAdOrComBackToPlay, OverToComeBack},
      {"WWW", true, OverToComeBack, OverToComeBack, OverToComeBack},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.tickets);
    FanFanUIData day = Day(expected.tickets);
    FlopVisit visit;
    EXPECT_EQ(FlopVisit::FirstState(day), expected.onOpening);
    EXPECT_EQ(visit.StateAfterRound(day, expected.lastWon), expected.afterRound);
    // The same visit is asked again, so an advert offer made by the first call is spent by now.
    EXPECT_EQ(visit.StateAfterRound(day, expected.lastWon), expected.afterAnother);
    day.IsUnlock = false;
    // The lock outranks whatever the tickets say.
    EXPECT_EQ(FlopVisit::FirstState(day), Lock);
  }
}

}  // namespace
}  // namespace ZtGame
