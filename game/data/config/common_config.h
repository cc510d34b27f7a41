#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace ZtGame {

// General tuning: the single row of "game_commonconfig".
struct GameCommonConfig {
  float InitialAbilityValue = 0;
  int BackLevelCount = 0;
  int AiAdjustRange = 0;
  int AiUnlockLevel = 0;
  int SaveFishWinUnlockLevel = 0;
  int TipUserClickLevel = 0;
  int TipUserClickTime = 0;
  int LightAdCount = 0;  // light bulbs for one ad
  int AroundLifeLevel = 0;
  std::vector<int> CollectOneMaxTimes;
  std::vector<int> CollectTwoMaxTimes;
  int PropTipMaxLevel = 0;
  int PropTipTime = 0;
  int CollectTipMaxLevel = 0;
  int CollectGuideMaxLevel = 0;
  int PetTipUsePropCount = 0;
  int LocalDiffUnlockLevel = 0;
  int LowHighUnlockLevel = 0;
  int LowHighWinStreak = 0;
  int StarGourglassWeight = 0;     // chance of an undo in a star chest
  int StarMagicwandWeight = 0;     // chance of a match
  int StarDiceWeight = 0;          // chance of a shuffle
  std::vector<int> StarNeedCount;  // stars for each star chest; the last entry repeats
  int StarBoxIndex = 0;            // star chests give two cards from this count on
  int StarWinStreakMax = 0;        // most stars that a level gives
  int SendUserBehavior = 0;        // 1 to report click logs
  int SendUserGameInfo = 0;        // 1 to report play records
  std::vector<int> WinStreakDiffValue;
  std::vector<int> LoseStreakDiffValue;
  int DiffValueStartLevel = 0;
  int OpenNewFillType = 0;
  int BrainDangerRows = 0;
  int MustUseNewFill = 0;
};
BOOST_DESCRIBE_STRUCT(GameCommonConfig, (),
                      (InitialAbilityValue, BackLevelCount, AiAdjustRange, AiUnlockLevel, SaveFishWinUnlockLevel,
                       TipUserClickLevel, TipUserClickTime, LightAdCount, AroundLifeLevel, CollectOneMaxTimes,
                       CollectTwoMaxTimes, PropTipMaxLevel, PropTipTime, CollectTipMaxLevel, CollectGuideMaxLevel,
                       PetTipUsePropCount, LocalDiffUnlockLevel, LowHighUnlockLevel, LowHighWinStreak,
                       StarGourglassWeight, StarMagicwandWeight, StarDiceWeight, StarNeedCount, StarBoxIndex,
                       StarWinStreakMax, SendUserBehavior, SendUserGameInfo, WinStreakDiffValue, LoseStreakDiffValue,
                       DiffValueStartLevel, OpenNewFillType, BrainDangerRows, MustUseNewFill))

// An automatic pop-up of the lobby: a row of "ui_priority".
struct UIPopPriority {
  std::string PopDialog;  // name of an EnumDialogName
  int Priority = 0;       // highest first; 0 switches it off
  int MaxTime = 0;        // most showings a day
};
BOOST_DESCRIBE_STRUCT(UIPopPriority, (), (PopDialog, Priority, MaxTime))

}  // namespace ZtGame
