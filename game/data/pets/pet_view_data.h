#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/config/reward_config.h"

// What the pet screens are handed. Every 64-bit time is a binary date.
namespace ZtGame {

enum class EnumPetStatus { Egg, Hatch, Born };

struct HatchingEggData {
  int EggId = 0;
  int64_t HatchingEndTime = 0;
  int UnlockOpenLevel = 0;
  int PetId = 0;
};

struct FoodItemData {
  int FoodId = 0;
  int FoodOwn = 0;
  int FoodNeedOnce = 0;
  int LoveEnergy = 0;
};

// A pet's way to its next treasure box.
struct PetTreasureData {
  float CurrentProgress = 0;
  float All = 0;
  std::vector<RewardItemCfg> GotRewards;  // filled by the screen
  int CurrentClaimCount = 0;
  int MaxClaimCount = 0;
  int64_t NextFlushUpdateTime = 0;
};

struct PetItemData {
  int64_t EndHatchingTime = 0;
  int PetId = -1;
  int FromEggId = -1;
  std::optional<PetTreasureData> TreasureData;
  bool IsBattlePet = false;
  bool IsUnlocked = false;
  int UnlockLevel = 0;
  std::string LocalName;  // string key
  bool HasRedDot = false;
};

struct PetUIData {
  std::vector<PetItemData> PetItemDatas;
  std::vector<FoodItemData> FoodItemDatas;
};

// What a feeding cost and brought.
struct PetFeeding {
  int NeedFood = 0;
  std::vector<RewardItemCfg> RewardsInBox;  // empty unless a treasure box dropped
};

}  // namespace ZtGame
