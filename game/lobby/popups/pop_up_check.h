#pragma once

#include "engine/task/task.h"
#include "game/prelude.h"

namespace ZtGame {

// Shows the automatic dialogs that are due, one after another, by the priorities and daily caps of "ui_priority".
// It stops when `visit` is over.
Task<> RunAutomaticPopUps(Lifetime visit);

}  // namespace ZtGame
