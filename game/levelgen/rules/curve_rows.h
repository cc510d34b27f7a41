#pragma once

#include <optional>
#include <span>

#include "game/data/config/fill_config.h"

namespace ZtGame {

// The fill id's row of that line number, else the row at that position; none when the fill id has no rows.
std::optional<CurveLineInfoConfig> CurveRowByLine(std::span<const CurveLineInfoConfig> table, int fillId, int line);

// The fill id's hardest row whose win rate is at least `target`, else its easiest; a default row when it has none.
CurveLineInfoConfig CurveRowByValue(std::span<const CurveLineInfoConfig> table, int fillId, float target);

}  // namespace ZtGame
