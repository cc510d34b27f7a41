/*
 * Names the numbers under which the action log files this game's entries. The struct holds nothing
 * but compile-time integers and inherits those of its framework base, so callers reach both sets
 * through one name. As these are plain integers, the compiler accepts two names with the same
 * number; a new id has to be compared with this list and with the base.
 */
#pragma once

#include "framework/telemetry/enum_mt_operate_type.h"

namespace ZtGame {

// The operation ids of this game's action log. The server's reports rely on the numbers.
struct GameMTOperateType : ZtFramework::EnumMTOperateType {
  // Challenge ids lie 1000 above their normal counterparts: 20002 pairs with 21002, and 20003 with
  // 21003.
  static constexpr int GAME_LEVEL_START = 20001;
  static constexpr int GAME_OVER_RESULT_NORELIVE = 20002;
  static constexpr int GAME_OVER_RESULT_RELIVE = 20003;
  static constexpr int CHALLENGE_GAME_LEVEL_START = 21001;
  static constexpr int CHALLENGE_GAME_OVER_RESULT_NORELIVE = 21002;
  static constexpr int CHALLENGE_GAME_OVER_RESULT_RELIVE = 21003;

  static constexpr int GET_GAMEITEM = 30001;

  static constexpr int PURCHASE_SHOP = 40001;

  static constexpr int AD_INTERESTITIAL_SUCCESS_SHOW = 50004;
  static constexpr int REWARDAD_TOUCH_NEW = 50005;

  static constexpr int HAPPYFANFAN_GAME_COUNT = 60001;
  static constexpr int HAPPYFANFAN_GAME_OVER = 60002;
  static constexpr int HAPPYFANFAN_GAME_VIDEO = 60003;

  static constexpr int STEPREWARD_GAME_VIDEO = 61001;
  static constexpr int STEPREWARD_GAME_COLLECT = 61002;

  static constexpr int FINISH_DAILY_SAVE_FISH = 62001;
  static constexpr int CLAIM_DAILY_SAVE_FISH = 62002;
  static constexpr int CLAIMED_DAILY_SAVE_FISH_WEEK_REWARD = 62003;

  static constexpr int PET_GOT_EGG = 63001;
  static constexpr int PET_OPEN_EGG = 63002;
  static constexpr int PET_FEED = 63003;
  static constexpr int PET_CHESTBOX_OPEN = 63004;

  static constexpr int FIRST_WIN_GOT = 64001;
  static constexpr int FIRST_WIN_OPEN = 64002;

  static constexpr int GAME_LEVEL_FAILED = 65001;

  static constexpr int FACEBOOK_LOGIN = 70001;
  static constexpr int FACEBOOK_LOGINOUT = 70002;

  static constexpr int USER_ACTION_SLOT_NUM = 82000;
  static constexpr int USER_IN_DANGEROUS_NUM = 83000;

  static constexpr int NEWUSER_NETWORK = 90000;

  // GameStep() logs this id with the number of the funnel step as its value.
  static constexpr int GAME_STEP = 100009;
};

}  // namespace ZtGame
