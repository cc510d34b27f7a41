#pragma once

namespace ZtFramework {

// The action-log operations that any game has. A game derives from this to add its own.
struct EnumMTOperateType {
  static constexpr int APP_START = 10001;
  static constexpr int PLAYER_GAME_LIFE_FROM_START = 10003;
  static constexpr int USER_COUNTRY = 80000;
  static constexpr int BACK_TO_APP = 80001;
  static constexpr int USER_COUNTRY_FROM_REMOTE = 81000;
  static constexpr int PLAYER_GAME_LIFE_TICK = 85000;

  static constexpr int AD_INTERESTITIAL_SHOW = 50001;
  static constexpr int AD_INTERESTITIAL_CLOSE = 50002;
  static constexpr int REWARDAD_TOUCH = 50003;
};

}  // namespace ZtFramework
