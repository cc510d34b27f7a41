/*
 * Gathers the keys under which the game keeps its settings, and makes the framework's keys
 * reachable through the same namespace. The strings identify values already saved on players'
 * devices, so changing one makes the old value unreachable and the setting appears unset. The
 * constants can be renamed without that effect. A new key must differ from the framework's strings
 * as well, or both would use the same entry.
 */
#pragma once

#include "framework/storage/local_pref_keys.h"

// The game's keys in the settings store, together with the framework's.
namespace ZtGame::GameLocalPrefKeys {

using namespace ZtFramework::LocalPrefKeys;

// The constant says TILR but the stored key says "tile"; the key is the part that must stay.
inline constexpr char KEY_SETTING_TILR_ICON[] = "key_setting_tile_icon";
inline constexpr char KEY_SETTING_TILR_ICON_UNLOCK[] = "key_setting_tile_icon_unlock";
inline constexpr char KEY_SETTING_NICK_NAME[] = "key_setting_nick_name";
inline constexpr char KEY_SETTING_HEAD_ID[] = "key_setting_head_id";
inline constexpr char KEY_SETTING_HINT[] = "key_setting_hint";  // the vibration switch
inline constexpr char KEY_SETTING_NOTIFICATIONS[] = "key_setting_notifications";
inline constexpr char KEY_GUIDE_OCEANCHEST[] = "key_guide_oceanchest";
inline constexpr char KEY_LATER_RATE[] = "key_later_rate";
inline constexpr char KEY_POP_RATE[] = "key_pop_rate";  // the rating prompt was shown
inline constexpr char KEY_GUIDE_UNLOCLK_CHALLENGE[] = "key_guide_unlock_challenge";
inline constexpr char KEY_GUIDE_CONTEST[] = "key_guide_contest";
// The keys of this group start with "abtest_" and lack the "key_" prefix of the others, so code
// that selects keys by prefix has to allow for both.
inline constexpr char KEY_ABTEST_LEVELTEST[] = "abtest_leveltest";
inline constexpr char KEY_ABTEST_LEVELAB[] = "abtest_levelab";
inline constexpr char KEY_ABTEST_MAPBGAB[] = "abtest_mapbgab";
inline constexpr char KEY_ABTEST_GAMEAIAB[] = "abtest_gameaiab";
inline constexpr char KEY_ABTEST_GAMEGOLDREWARDAB[] = "abtest_gamegoldrewardab";
inline constexpr char KEY_ABTEST_GAMEADLOADAB[] = "abtest_gameadloadab";
inline constexpr char KEY_ABTEST_GAMEWINTEASERAB[] = "abtest_gamewinteaserab";
inline constexpr char KEY_ABTEST_COUNTRY[] = "abtest_country";  // the country group, once known
inline constexpr char KEY_ABTEST_USERCOUNTRY[] = "abtest_usercountry";
inline constexpr char KEY_ABTEST_REVIVEFREE[] = "abtest_revivefree";
// Separate from KEY_ABTEST_REVIVEFREE, whose string differs only in its prefix; mixing them up
// would overwrite the other value.
inline constexpr char KEY_GAME_REVIVEFREE[] = "key_game_revivefree";  // free revives used
inline constexpr char KEY_GAME_STEP[] = "key_game_step";              // highest funnel step reported
inline constexpr char KEY_GAME_GUIDE_LEVEL1[] = "key_game_guide_level1";
inline constexpr char KEY_GAME_GUIDE_SAVEFISH[] = "key_game_guide_savefish";
inline constexpr char KEY_GAME_GUIDE_COLLECT[] = "key_game_guide_collect";
inline constexpr char KEY_GAME_GUIDE_PET[] = "key_game_guide_pet";
inline constexpr char KEY_GAME_GUIDE_LIGHT[] = "key_game_guide_light";
inline constexpr char KEY_GAME_GUIDE_STAR[] = "key_game_guide_star";
inline constexpr char KEY_GAME_LIGHT_STATE[] = "key_game_light_state";  // the automatic hint switch
inline constexpr char KEY_GAME_OPENDAY[] = "key_game_openday";          // day of the first start
inline constexpr char KEY_GAME_BANNER[] = "key_game_banner";
inline constexpr char KEY_GAME_CHALLENGE_COLLECT[] = "key_game_challenge_collect";  // levels whose gold was paid
inline constexpr char KEY_GAME_LEVEL1ID[] = "key_game_level1id";

}  // namespace ZtGame::GameLocalPrefKeys
