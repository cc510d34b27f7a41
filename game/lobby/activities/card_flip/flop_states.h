#pragma once

#include "game/data/activities/activity_view_data.h"

namespace ZtGame {

// What the card-flip panel offers.
enum class EnumFlopGameState {
  Lock,
  Playing,
  GoToPlayLevel,
  UseHeart,
  FailedToUseHeart,
  UseAdOrGoLevelToPlay,
  UseAdOrComBackToPlay,
  OverToComeBack,
};

// The tickets of the day that are won or lost.
int TicketsPlayed(const FanFanUIData& flop);

// Chooses the panel's states during one opening of the screen, in which an ad buys at most one more round.
class FlopVisit {
 public:
  static EnumFlopGameState FirstState(const FanFanUIData& flop);
  // `flop` holds the round's result already.
  EnumFlopGameState StateAfterRound(const FanFanUIData& flop, bool gameWin);

 private:
  bool useAdWhenFail_ = false;
};

}  // namespace ZtGame
