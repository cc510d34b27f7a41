#pragma once

// The framework's keys in the settings store.
namespace ZtFramework::LocalPrefKeys {

inline constexpr char KEY_AD_TROAS[] = "ad_troas";               // ad revenue since it was last reported, as text
inline constexpr char KEY_AD_REWARD[] = "ad_reward";             // rewarded ads shown
inline constexpr char KEY_AD_INTERESTIAL[] = "ad_interstitial";  // interstitial ads shown
inline constexpr char KEY_ONE_DAY_AD_REVENUE[] = "one_day_ad_revenue";  // "yyyyMMdd|revenue"
inline constexpr char KEY_SETTING_MUSIC[] = "key_setting_music";
inline constexpr char KEY_SETTING_SOUND[] = "key_setting_sound";
inline constexpr char KEY_AI_SETDATA[] = "key_ai_setdata";  // the AI service's last data text
inline constexpr char KEY_AI_WINSTREAK[] = "key_ai_winstreak";
inline constexpr char KEY_AI_LOSESTREAK[] = "key_ai_losestreak";
inline constexpr char KEY_LOCAL_OUTGAMETIME[] = "key_local_outgametime";  // when the game was last closed
inline constexpr char KEY_GAME_WINSTREAK[] = "key_game_winstreak";
inline constexpr char KEY_GAME_WINSTREAK_NEW[] = "key_game_winstreak_new";  // the streak behind the difficulty value
inline constexpr char KEY_GAME_WINLOSE_VALUE[] = "key_game_winlose_value";  // the difficulty value
inline constexpr char KEY_DEVICEID[] = "key_deviceId";
inline constexpr char KEY_LOCK_ACTIVITY_TIMESTAMP[] = "lock_activity_timestamp";  // a binary date
inline constexpr char KEY_CHALLENGE_NEED_LEVEL[] = "challenge_unlock";
inline constexpr char KEY_REMOVE_SEED_OLD_DATA[] = "key_remove_seed_old_data";

}  // namespace ZtFramework::LocalPrefKeys
