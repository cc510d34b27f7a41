/*
 * Turns the level id into a number, or 0 if parsing fails.
 */
#include "game/levelgen/fill_request.h"

#include "framework/util/string_extention.h"

namespace ZtGame {

int FillRequest::IntLevelId() const { return ZtFramework::ParseNumber<int>(levelId).value_or(0); }

}  // namespace ZtGame
