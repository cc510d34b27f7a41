/*
 * Names the sounds and the music that the game can play and declares how each becomes a file stem.
 * Renaming an enumerator therefore means renaming its audio file too.
 */
#pragma once

#include <string_view>

namespace ZtFramework {

// Each enumerator is the stem of a file in content/audio.

enum class GameSoundsLibSounds {
  booster_add_fly = 0,
  booster_icon_fly = 1,
  chest_down = 2,
  chest_move = 3,
  chest_open = 4,
  chest_waiting = 5,
  click_button = 6,
  click_popup = 7,
  click_tile_1 = 8,
  click_tile_2 = 9,
  click_tile_3 = 10,
  click_tile_4 = 11,
  collect_booster = 12,
  fan_open = 13,
  fish_fight = 14,
  fish_win = 15,
  game_continue_popup = 16,
  game_continue_success = 17,
  game_fail = 18,
  game_win = 19,
  level_creat = 20,
  match_tile = 21,
  prop_dice = 22,
  prop_hourgrass = 23,
  prop_wand = 24,
  star_chest_collect_1 = 25,
  star_pic = 26,
  unlock_newmap = 27,
  brain_click_tile = 28,
  brain_collect = 29,
  brain_eliminate = 30,
  double_star_game_fly = 31,
  double_star_win_fly = 32,
  fish_win_rewardtap = 33,
  loading_page = 34,
  particle_win_fly = 35,
  // The numbers skip 36 and 38, so a value is not a position: this is the 37th entry, at index 36,
  // but its value is 37.
  tile_slot = 37,
  win_progress = 39,
};

enum class GameSoundsLibMusic { bgm_game_hard = 0, chest_bg_1 = 1, chest_bg_2 = 2, brain_bg = 3, bgm_mainwindow = 4 };

// The view points at static text, so it may be kept without a copy.
std::string_view SoundName(GameSoundsLibSounds sound);
std::string_view SoundName(GameSoundsLibMusic music);

}  // namespace ZtFramework
