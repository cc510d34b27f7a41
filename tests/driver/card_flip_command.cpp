/*
 * Plays a card-flip round to a result chosen beforehand. Before each tap it tries many seeds on
 * copies of the round, then gives the game's random stream the seed whose flip suits the result
 * best. The round's own outcome ends the loop.
 */
#include <set>

#include "game/lobby/activities/card_flip/flop_small_game_view.h"
#include "tests/driver/commands.h"
#include "tests/driver/targets.h"

namespace tests {
namespace {

using namespace engine;
using ZtGame::FlopOutcome;
using ZtGame::FlopRound;

constexpr int kSeedsTried = 300;

// The round is taken by value, so this trial flip leaves the real one untouched.
int KindsInTrayAfterFlip(FlopRound round, RandomStream luck) {
  round.Flip(luck);
  std::set<int> kinds;
  for (const int id : round.Tray()) kinds.insert(round.KindOf(id));
  return static_cast<int>(kinds.size());
}

// A tray of one kind always wins, and one of three kinds always loses.
RandomStream ChooseLuck(const FlopRound& round, bool win) {
  // The lowest value is best. For a win, 1 kind scores 1 and beats 2; for a loss the sign turns,
  // so 3 kinds score -3 and beat -2.
  const auto badness = [&](int seed) { return KindsInTrayAfterFlip(round, RandomStream(seed)) * (win ? 1 : -1); };
  int best = 0;
  for (int seed = 1; seed < kSeedsTried; ++seed) {
    if (badness(seed) < badness(best)) best = seed;
  }
  return RandomStream(best);
}

Node& UncoveredCard(const Node& board) {
  for (Node* card : board.At("tiles").Children()) {
    if (IsTappable(*card)) return *card;
  }
  throw DriverFailure("no card takes a tap");
}

void PlayRound(Driver& driver, const std::string& result) {
  if (result != "win" && result != "lose") throw DriverFailure("the result is win or lose");
  if (!driver.StepUntil([] { return !FindAllActive("GameArea/tiles").empty(); }, Driver::kPatienceSeconds)) {
    throw DriverFailure("no cards are showing");
  }
  const Node& board = *FindAllActive("GameArea").front();
  const FlopRound& round = board.Require<ZtGame::FlopSmallGameView>().Round();
  while (round.Outcome() == FlopOutcome::Open) {
    const std::vector<int> before = round.Tray();
    // Set anew right before each tap, so that the flip draws the numbers the trial drew.
    Random::Stream() = ChooseLuck(round, result == "win");
    driver.TryTap(UncoveredCard(board));
    if (round.Tray() == before) throw DriverFailure("the card did not flip");
  }
}

}  // namespace

void AddCardFlipCommand(Commands& commands, Driver& driver) {
  commands.Add("flip RESULT", [&driver](const Arguments& words) { PlayRound(driver, words.Word(0)); });
}

}  // namespace tests
