#pragma once

#include <boost/describe/enum.hpp>

namespace ZtGame {

// The steps of a new player's way into the game, in the order in which they are met.
enum class GameStepEnum {
  FirstOpen = 1,
  PrivacyPopUp,
  PrivacyClickAccept,
  GameLoadStart,
  GameLoadEnd,
  CreateLevel1Tile,
  GuideLevel1Start,
  RemoveLevel1Tile,
  Level1EndShow,
  TreasureChestShow = 21,
  UserClickTreasureChest,
  RewardCollectSucess,
};
BOOST_DESCRIBE_ENUM(GameStepEnum, FirstOpen, PrivacyPopUp, PrivacyClickAccept, GameLoadStart, GameLoadEnd,
                    CreateLevel1Tile, GuideLevel1Start, RemoveLevel1Tile, Level1EndShow, TreasureChestShow,
                    UserClickTreasureChest, RewardCollectSucess)

// Which of a level row's two difficulties its board was filled with.
enum class DifficultyGrade { LowDiff = 1, HighDiff = 2 };

// How a map level was entered.
enum class EnumEntryGameLevel {
  PlayBigButton = 1,
  LevelButton,
  NextBtnOnPassDialog,
  RetryBtnOnFailDialog,
  RetryBtnOnSetting,
  HappyFanFan,
};

enum class EnumEntryChallengeGameLevel { None, FreeToPlay, AdToPlay, FailRetry, SettingRetry };

// The activities as sources of a rewarded ad, numbered apart from the props.
enum class ActivityIndex { HappyFanFan = 10000, StepReward };

// Where props came from.
enum class EnumEntryGetGameItem {
  ChestBox = 1,
  RewardAd,
  Challenge,
  HappyFanFan,
  StepReward,
  SaveFishDailyTask,
  SaveFishWeekTask,
  CollectionFromGame,
  SaveFishPassReward,
  FirstWinReward,
  FeedPetChestBox,
  RemoveAdBox,
  FreeJungleTreasure,
  PayJungleTreasure,
  StarChest,
};

}  // namespace ZtGame
