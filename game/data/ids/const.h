#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/data/ids/enums.h"

namespace ZtGame {

// Says to which node a shown reward of each kind flies.
using RewardFlyTable = std::map<EnumGoodType, EnumTransformName>;

namespace Const {

inline constexpr float Design_Width = 720;
inline constexpr float Design_Height = 1280;
inline constexpr int Max_Live_Number = 5;
inline constexpr int FIREBASE_MAX_LEVEL = 201;         // the last level with analytics events of its own
inline constexpr float CHALLENGE_FREE_TIME_SPAN = 12;  // hours until the free plays come back
inline constexpr int CONTEST_ASSET_ID = 10000;

// Markers among collected rewards; they are not goods.
inline constexpr int CONTEST_TREASURECHEST_ID = 100001;
inline constexpr int LEVEL_FAKE_CHEST = 100002;

// The page of the game in the app store; empty while none is set.
std::string GOOGLE_STORE_URL();

// The sprite of something that a rewarded ad gives.
std::string_view GamePropIcons(PropAdRewardEnum prop);

RewardFlyTable EnumRewardFlyToDefault();
RewardFlyTable EnumRewardFlyToHome();
RewardFlyTable EnumRewardFlyToHomeAtChallenge();
RewardFlyTable EnumRewardFlyToGameShop();

}  // namespace Const

namespace SortingLayerNames {
inline constexpr char Default[] = "Default";
inline constexpr char PopLayer[] = "PopLayer";
inline constexpr char LoadingLayer[] = "LoadingLayer";
}  // namespace SortingLayerNames

namespace AreaConfigConst {
inline constexpr char Unknown[] = "Unknown";
inline constexpr char China[] = "China";
inline constexpr char HongKong[] = "Hong Kong";
}  // namespace AreaConfigConst

}  // namespace ZtGame
