#pragma once

#include <cstdint>

#include "platform/date_time.h"

namespace ZtGame {

enum class DoubleStarState {
  Inactive = -1,  // the player has not come far enough
  Ending = 0,     // the very instant at which a window closes
  Waiting = 1,
  Open = 2,
};

struct DoubleStarStatus {
  DoubleStarState State = DoubleStarState::Inactive;
  int64_t Value = 0;  // Waiting: the levels still to win; Open: the window's end as a binary date

  bool operator==(const DoubleStarStatus&) const = default;
};

struct DoubleStarSettings {
  int unlockLevel = 0;
  int levelsBetween = 0;
  int minutes = 0;
};

// The timed window in which a won level's stars count twice. It opens again every few levels.
struct DoubleStarWindow {
  int64_t endTime = 0;  // binary date; 0 while no window runs
  int countedFrom = 0;  // the level from which the next window is counted; 0 before the first is scheduled

  void CloseIfOver(int levelId, platform::DateTime now);
  void OpenIfDue(int levelId, const DoubleStarSettings& settings, platform::DateTime now);
  DoubleStarStatus Status(int levelId, const DoubleStarSettings& settings, platform::DateTime now) const;

  bool operator==(const DoubleStarWindow&) const = default;
};

}  // namespace ZtGame
