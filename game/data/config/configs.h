/*
 * Holds the table names as shared constants, so that code such as the challenge's level lookup
 * selects a table without spelling its name again. The strings are the lookup keys, so changing
 * one means renaming the table too.
 */
#pragma once

// Names of configuration tables.
namespace ZtGame::Configs {

inline constexpr char MATCH_TBGOODSCONFIG[] = "match_tbgoodsconfig";
inline constexpr char MATCH_TBLEVELOUTPUT[] = "match_tbleveloutput";
inline constexpr char MATCH_TBOCEANCHESTCONFIG[] = "match_tboceanchestconfig";
inline constexpr char MAP_CHAPTERS_CONFIG[] = "map_chapters";
inline constexpr char CHALLENGE_GAME_LEVEL_CFG[] = "challenge_gamelevel";
inline constexpr char TILE_GAME_EVENTS[] = "tilegames_events";
// The spelling inside the string is the table's name and differs from the constant's, so neither
// can be derived from the other.
inline constexpr char ACTIVITY_DIALYBOUNS_CFG[] = "activity_dailybouns";
inline constexpr char ACTIVITY_MAIN_CFG[] = "activities_config";
inline constexpr char ACTIVITY_FANFAN_CFG[] = "activity_fanfan";
inline constexpr char ACTIVITY_SAVE_FISH_CFG[] = "activity_savefish";
inline constexpr char ACTIVITY_JUNGLE_TREASURE[] = "activity_jungletreasure";
inline constexpr char ACTIVITY_FB[] = "activity_facebook";
inline constexpr char UI_PRIORITY_CONFIG[] = "ui_priority";
inline constexpr char DROP_REWARD_CONFIG[] = "game_rewardconfig";
inline constexpr char GOOLGE_STORE_ITEMS_CONFIG[] = "goods_in_googlestore";
inline constexpr char PET_CONFIG[] = "pet_config";
inline constexpr char PET_FOOD_CONFIG[] = "food_config";
inline constexpr char PETSKILL_CONFIG[] = "pet_skillconfig";
inline constexpr char ACTIVITY_PROMOTION_SHOP[] = "activity_promotionshop";
inline constexpr char FIRSTWIN_ONDAY[] = "winfirst_onday";
// Names the same table as ACTIVITY_FB, so the two strings have to change together.
inline constexpr char FB_REWARDS[] = "activity_facebook";
inline constexpr char CARD_COLLECTABLE_CFG[] = "card_collectable";
inline constexpr char CARD_COLLECTABLE_THEME_CFG[] = "card_theme";

}  // namespace ZtGame::Configs
