/*
 * Holds the load names as compile-time strings, in one namespace for each group of assets. The
 * string is what the asset is looked up by, so it has to match the stored name exactly, including
 * case, spaces and spelling; the constant's own name can differ from it freely. Being inline, the
 * constants can be included in many source files without clashing at link time.
 */
#pragma once

// Names under which assets are loaded, grouped by the bundle that holds them.
namespace ZtGame {

namespace Common {
// The chapter cells come in a left and a right form, with a separate prefab for the first.
inline constexpr char CHAPTER_CELLVIEW_PREFAB_Left[] = "MapChapter_Left";
inline constexpr char CHAPTER_CELLVIEW_PREFAB_Right[] = "MapChapter_Right";
inline constexpr char FIRST_CELLVIEW_PREFAB[] = "MapChapterFirst";
inline constexpr char POPUP_BUTTON_001[] = "popup_button_001";
inline constexpr char POPUP_BUTTON_007[] = "popup_button_007";
inline constexpr char TENGOLDCOINS[] = "TenGoldCoins";
inline constexpr char COLLECTPARTICLE[] = "CollectParticle";
inline constexpr char DIALOGCOMMONNOTICE[] = "DialogNotice";
inline constexpr char GOTLOTSREWARDWINDOW[] = "GotLotsRewardWindow";
inline constexpr char GOTTREASURECHESTWINDOW[] = "GotTreasureChestWindow";
inline constexpr char GUIDEHAND[] = "GuideHand";
inline constexpr char REWARDGOODSITEM[] = "RewardGoodsItem";
inline constexpr char REWARDONEPARTICLE[] = "RewardOneParticle";
inline constexpr char TREASURECHEST[] = "TreasureChest";
inline constexpr char FLOPGIFTPREFAB[] = "FlopGift";
inline constexpr char BOOSTEREFFECTBASE[] = "boostereffectbase";
inline constexpr char GOTPLAYERASSETPARTICLE[] = "GotPlayerAssetParticle";
// The string says Strike where the constant says STICK; the string is what counts when loading.
inline constexpr char FISH_STICK[] = "FishStrike";
inline constexpr char SETTINGDIALOG[] = "DialogSetting";
inline constexpr char FishPrefab[] = "FishPrefab";
inline constexpr char DIALOGPRIVATEPOLICY[] = "DialogPrivatePolicy";
inline constexpr char CHEST_ON_LEVEL[] = "ChestOnLevelNode";
inline constexpr char DIALOG_CHALLENGEGAME_WIN[] = "DialogChallengeGameWin";
// The spelling "Promot" belongs to the load name, so correcting it here alone would break the
// lookup.
inline constexpr char DIALOG_PROMOTED_CHALLENGE[] = "DialogPromotToPlayChallenge";
inline constexpr char FishTalkPrefab[] = "FishTalk";
inline constexpr char FlopGameTilesPrefab[] = "FlopGameTiles";
}  // namespace Common

namespace Common_images {
inline constexpr char COMMON_RECT_IMAGE[] = "no_image";
}  // namespace Common_images

namespace English_font {
// The spaces and hyphens are part of the name, including the space before the first hyphen and
// none after it.
inline constexpr char FILMOTYPE_MAJOR_1_SDF__DIALOG_GREY_RIGHT_BUTTON[] =
    "Filmotype_Major 1 SDF -Dialog-Grey-Right-Button";
inline constexpr char FILMOTYPE_MAJOR_1_SDF__SHOP_PRICE[] = "Filmotype_Major 1 SDF -Shop-Price";
}  // namespace English_font

namespace GameAsset {
// Game_effect declares a BundleName too, so write it with its namespace in front.
inline constexpr char BundleName[] = "game";
inline constexpr char HEAPMOVEEFFECT[] = "HeapMoveEffect";
inline constexpr char TILEBROKEN[] = "tileBroken";
// Unlike its neighbours, this value does not follow the constant's name: the yellow variant is
// stored as the "flop" one.
inline constexpr char TILEBROKEN_YELLOW[] = "floptileBroken";
inline constexpr char NewGameItemPrefab[] = "GuideNewGameTileRoot";
inline constexpr char DialogPromotedRemoveAd[] = "DialogPromotedRemoveAd";
inline constexpr char DialogPromotedRemoveAdDetail[] = "DialogPromotedRemoveAdDetail";
}  // namespace GameAsset

namespace Game_effect {
inline constexpr char BundleName[] = "game_effect";
inline constexpr char PLUS1ANI[] = "Plus1Ani";
inline constexpr char BOOSTEREFFECT[] = "BoosterEffect";
inline constexpr char MATCHEFFECT[] = "MatchEffect";
}  // namespace Game_effect

namespace Lobby_setting {
inline constexpr char DIALOGRATEUSWARNING[] = "DialogRateUsWarning";
}  // namespace Lobby_setting

namespace Shop {
inline constexpr char SHOP_BUTTON[] = "shop_button";
inline constexpr char SHOP_BUTTON003[] = "shop_button003";
}  // namespace Shop

}  // namespace ZtGame
