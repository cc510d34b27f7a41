/*
 * Runs the double-star window as a small state machine on two stored numbers, with the current
 * time passed in by the caller. CloseIfOver must run before OpenIfDue, because a window that has
 * run out keeps its nonzero endTime until then and blocks the next one.
 */
#include "game/data/map/double_star.h"

#include <algorithm>

namespace ZtGame {

using platform::DateTime;

void DoubleStarWindow::CloseIfOver(int levelId, DateTime now) {
  if (endTime == 0 || now < DateTime::FromBinary(endTime)) return;
  endTime = 0;
  countedFrom = levelId;
}

void DoubleStarWindow::OpenIfDue(int levelId, const DoubleStarSettings& settings, DateTime now) {
  if (endTime != 0) return;
  if (countedFrom <= 0 && levelId >= settings.unlockLevel) countedFrom = settings.unlockLevel;
  // With an unlock level of 10 and a step of 10, level 20 opens the first window; a step of 0 or
  // less opens none.
  if (settings.levelsBetween > 0 && countedFrom > 0 && levelId >= countedFrom + settings.levelsBetween) {
    endTime = now.AddMinutes(settings.minutes).ToBinary();
  }
}

DoubleStarStatus DoubleStarWindow::Status(int levelId, const DoubleStarSettings& settings, DateTime now) const {
  if (levelId <= 0 || levelId <= settings.unlockLevel) return {DoubleStarState::Inactive};
  const DateTime end = DateTime::FromBinary(endTime);
  if (endTime == 0 || end < now) {
    return {DoubleStarState::Waiting, std::max(0, countedFrom + settings.levelsBetween - levelId)};
  }
  if (end > now) return {DoubleStarState::Open, endTime};
  return {DoubleStarState::Ending};
}

}  // namespace ZtGame
