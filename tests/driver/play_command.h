#pragma once

#include "tests/driver/driver.h"

namespace tests {

// Taps what leads on from the dialog, show or lobby that is on the screen. False when there is nothing of the kind.
bool PressOn(Driver& driver);

}  // namespace tests
