#pragma once

namespace ZtFramework {

// The framework's events on ZtEventCenter. A comment gives the payload of an event that has one.
enum class ZtBaseEventType {
  E_NOTIFY_WEBSITE_CHECKED = 0,
  E_AD_INNER_ADMOB_INTERSTITIAL_LOADED = 1,
  E_AD_INNER_ADMOB_INTERSTITIAL_FAILED_TO_LOAD = 2,
  E_AD_INNER_ADMOB_REWARD_LOADED = 3,          // AdMobUnit, int64_t milliseconds of loading
  E_AD_INNER_ADMOB_REWARD_FAILED_TO_LOAD = 4,  // AdMobUnit, float seconds of loading
  E_AD_INNER_ADMOB_BANNER_LOADED = 5,
  E_AD_INNER_ADMOB_BANNER_FAILED_TO_LOAD = 6,
  E_NOTIFY_SOUND_MUTE_CHANGED = 7,  // bool muted
  E_NOTIFY_MUSIC_MUTE_CHANGED = 8,  // bool muted
  E_NOTIFY_VIBRATOR_MUTE_CHANGED = 9,
  E_AD_ON_INTERSTITIAL_LOADED = 10,
  E_AD_ON_INTERSTITIAL_CLOSED = 11,
  E_AD_ON_INTERSTITIAL_SHOW = 12,
  E_AD_ON_REWARD_SHOW_FAILED = 13,
  E_AD_ON_REWARD_CLOSED = 14,
  E_AD_ON_REWARD_EARNED = 15,  // std::string adapter, the ad's value
  E_AD_ON_BANNER_LOADED = 16,
  E_AD_ON_REWARD_LOADED = 17,
  E_AD_ON_BANNER_OPENED = 18,
  E_AD_ON_BANNER_SHOWN_HIDDEN = 19,
  E_NOTIFY_GOOGLE_IAP_INITIALIZED = 20,
  E_NOTIFY_LOBBY_PURCHASE_FAILED = 21,  // std::string product id
  E_NOTIFY_PURCHASE_SUCCEED = 22,       // std::string product id
  E_REMOTE_CONFIG_FETCH_SUCCEED = 23,
  E_NETWORK_ASSIST_OPEN = 24,
};

}  // namespace ZtFramework
