/*
 * Formats two kinds of configuration row as a single line of names and values.
 */
#include "game/data/config/fill_config.h"

#include <fmt/format.h>

namespace ZtGame {

std::string LevelOutput::ToString() const {
  // Doubled braces print as single ones. Values are matched to names by position, so both lists
  // must keep the same order.
  return fmt::format("{{ level_type:{},item_1:{},item_1_num:{},item_2:{},item_2_num:{},total_value:{},}}", level_type,
                     item_1, item_1_num, item_2, item_2_num, total_value);
}

std::string TileFillConfig::ToString() const {
  return fmt::format(
      "{{ Id:{},Number:{},Name:{},UnLockLevel:{},UseScene:{},TileFunction:{},TileTheme:{},TileColor:{},}}", Id, Number,
      Name, UnLockLevel, UseScene, TileFunction, TileTheme, TileColor);
}

}  // namespace ZtGame
