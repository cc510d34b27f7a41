#pragma once

// Paths in the local file store, as fmt formats: {0} is the owner's user number, {1} a further number.
namespace ZtFramework::LocalCacheKeys {

inline constexpr char KEY_USERASSET_CUSTOM_AVATAR[] = "userasset/custom_avatar.jpg";
inline constexpr char KEY_GAMEDATA_PATH[] = "gamedata/{0}";
inline constexpr char KEY_USERASSET_DATA[] = "gamedata/{0}/userasset.data";
inline constexpr char KEY_USERCACHE_DATA[] = "gamedata/{0}/usercache.data";
inline constexpr char KEY_CLIENTCONFIG_DATA[] = "gamedata/{0}/ClientConfig.json";
inline constexpr char KEY_UPDATEAPP_DATA[] = "gamedata/{0}/UpdateApp.json";
inline constexpr char KEY_USERHEART_DATA[] = "gamedata/{0}/userheart.data";
inline constexpr char KEY_PROGRESS_DATA[] = "gamedata/{0}/progress{1}.data";
inline constexpr char KEY_LEVEL_SEED_DATA[] = "gamedata/{0}/levelseed{0}.data";
inline constexpr char KEY_GAMELEVEL_CHAPTER[] = "gamelevel/chapterconfig.json";
inline constexpr char KEY_FIRST_WEBCHECK_REPORT[] = "first_webcheck_report";

}  // namespace ZtFramework::LocalCacheKeys
