#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <string>

namespace ZtGame {

enum class GameResult { Failed, Success, ReviveGame };

enum class TileGameType { Normal = 0, Challenge = 2 };
BOOST_DESCRIBE_ENUM(TileGameType, Normal, Challenge)

BOOST_DEFINE_ENUM_CLASS(EnumGameFeature, None, SaveFish, LimitedTime, BrainTrain)

// A scene is loaded under the name of its value.
BOOST_DEFINE_ENUM_CLASS(EnumSceneName, LobbyHome, LobbyChallenge, GameScene, LobbyFlop, BrainGameScene)

// The kind of a shown reward, which decides where it flies.
enum class EnumGoodType {
  Coin = 0,
  Others = 1,
  Life = 2,
  Expendable = 6,
  SaveFishHeart = 8,
  BlueStar = 9,
  ClaimDo = 10,
  GourGlassId = 3001,
  MagicWandId = 3002,
  DiceId = 3004,
};

// Nodes that can be found through TransformAssetManager.
BOOST_DEFINE_ENUM_CLASS(EnumTransformName, None, CurrentScene, OtherAliveNode, LobbyHome, AnimationLayer,
                        PlayerAssetCoin, PlayerCoin, PlayerAssetHeart, PlayerHeart, GameEnterButtonContainer,
                        PlayerPearl, PlayerAssetContest, NavigateHomeEntry, GameStartButton, OceanChest,
                        PlayerAssetPearl, OceanChestBackGround, SaveFishHeart, GameTileItemManager, TransitionLoading,
                        ActivitySaveFishTaskNode, PetEntryOnLobby, TipForLobbyNode, BlueStarBar, GourGlassId,
                        MagicWandId, DiceId, DoubleStar)

// What a rewarded ad can give; the values are goods ids.
enum class PropAdRewardEnum {
  Default = 0,
  PropUndo = 3001,
  PropMatch = 3002,
  PropRefresh = 3004,
  SaveFishHeart = 10000
};
BOOST_DESCRIBE_ENUM(PropAdRewardEnum, Default, PropUndo, PropMatch, PropRefresh, SaveFishHeart)

// The lobby's automatic pop-ups, which tables and saves refer to by name.
BOOST_DEFINE_ENUM_CLASS(EnumDialogName, PetSupplements, SaveFish, DiaryBonus, Flop, Challenge, PetEntry, RemoveAd,
                        JungleTreasure, RateApp)

BOOST_DEFINE_ENUM_CLASS(EnumOctopusId, None, Black, Red, Pink, Blue, LightRed, Grey, Purple, Green, Yellow)

enum class EnumDailyBonusGetWay { Direct, WatchAd };

enum class EnumDirection { Left, Right, Top, Bottom };

// The name of a described enumeration's value, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  return name ? name : std::to_string(static_cast<int>(value));
}

}  // namespace ZtGame
