#pragma once

#include "tests/driver/driver.h"

namespace tests {

// Whether a brain-training board is on the screen.
bool IsBrainBoard();
// Whether its opening is over and it is neither won nor lost.
bool IsBrainBoardRising();

// Clears the board by taps at the pace of an unhurried person, so that a level which is too fast fails.
// It closes the guide if that comes, and returns once the last triple is tapped.
void SolveBrainBoard(Driver& driver);

}  // namespace tests
