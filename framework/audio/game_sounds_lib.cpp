/*
 * Describes both enums to Boost.Describe, so that SoundName can turn an enumerator into its own
 * spelling, which is also the stem of its audio file.
 */
#include "framework/audio/game_sounds_lib.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace ZtFramework {

// A new enumerator must be added here as well as in the enum, or its name comes out empty. The
// numbers are not repeated, since the macro takes them from the enum.
BOOST_DESCRIBE_ENUM(GameSoundsLibSounds, booster_add_fly, booster_icon_fly, chest_down, chest_move, chest_open,
                    chest_waiting, click_button, click_popup, click_tile_1, click_tile_2, click_tile_3, click_tile_4,
                    collect_booster, fan_open, fish_fight, fish_win, game_continue_popup, game_continue_success,
                    game_fail, game_win, level_creat, match_tile, prop_dice, prop_hourgrass, prop_wand,
                    star_chest_collect_1, star_pic, unlock_newmap, brain_click_tile, brain_collect, brain_eliminate,
                    double_star_game_fly, double_star_win_fly, fish_win_rewardtap, loading_page, particle_win_fly,
                    tile_slot, win_progress)
BOOST_DESCRIBE_ENUM(GameSoundsLibMusic, bgm_game_hard, chest_bg_1, chest_bg_2, brain_bg, bgm_mainwindow)

std::string_view SoundName(GameSoundsLibSounds sound) { return boost::describe::enum_to_string(sound, ""); }
// A value outside the described ones gives the empty default.
std::string_view SoundName(GameSoundsLibMusic music) { return boost::describe::enum_to_string(music, ""); }

}  // namespace ZtFramework
