/*
 * Maps the activity's numbers to the state the panel shows. Both choices ask whether all gifts are
 * won before they look at tickets, and look for an unplayed ticket before the ways to get another.
 * Only the choice after a round depends on the visit, through the flag that lets the ad be offered
 * once.
 */
#include "game/lobby/activities/card_flip/flop_states.h"

#include <algorithm>

#include "schemas/UserCacheData.pb.h"

namespace ZtGame {
namespace {

using enum EnumFlopGameState;

bool IsEveryGiftWon(const FanFanUIData& flop) { return flop.PlayTime >= std::ssize(flop.RewardCounts); }
bool HasTicket(const FanFanUIData& flop) { return TicketsPlayed(flop) < flop.HeartCount; }
bool CanEarnTicket(const FanFanUIData& flop) { return flop.Quality < flop.LimitedQuality; }
EnumFlopGameState StateWithoutTicket(const FanFanUIData& flop) {
  return CanEarnTicket(flop) ? GoToPlayLevel : OverToComeBack;
}

bool WasLastTicketLost(const FanFanUIData& flop) {
  const int last = flop.HeartCount - 1;
  // With two tickets, entry 1 is read; with none, last is -1 and the answer is no.
  return last >= 0 && last < std::ssize(flop.RewardStatus) && flop.RewardStatus[last] == PLAYING_FINISHED;
}

}  // namespace

int TicketsPlayed(const FanFanUIData& flop) {
  return static_cast<int>(
      std::ranges::count_if(flop.RewardStatus, [](EnumPlayingStatus status) { return status >= PLAYING_FINISHED; }));
}

EnumFlopGameState FlopVisit::FirstState(const FanFanUIData& flop) {
  if (!flop.IsUnlock) return Lock;
  if (IsEveryGiftWon(flop)) return OverToComeBack;
  return HasTicket(flop) ? Playing : StateWithoutTicket(flop);
}

EnumFlopGameState FlopVisit::StateAfterRound(const FanFanUIData& flop, bool gameWin) {
  if (IsEveryGiftWon(flop)) return OverToComeBack;
  if (HasTicket(flop)) return gameWin ? Playing : FailedToUseHeart;
  if (gameWin || useAdWhenFail_ || !WasLastTicketLost(flop)) return StateWithoutTicket(flop);
  // Set by the offer itself, whether or not the ad is watched.
  useAdWhenFail_ = true;
  return CanEarnTicket(flop) ? UseAdOrGoLevelToPlay : UseAdOrComBackToPlay;
}

}  // namespace ZtGame
