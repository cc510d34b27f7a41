/*
 * Plain row types for the pet tables, each field listed again in a describe macro so that generic
 * code can find it by name; a field added to a struct alone stays invisible to such code.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "game/data/config/reward_config.h"

namespace ZtGame {

// A row of "pet_config".
struct PetItemConfig {
  int Id = 0;
  int PetId = 0;
  int FromEggId = 0;
  int LevelForceBorn = 0;
  int FoodNeed = 0;
  int LoveEnergy = 0;
  int TreasureBoxNeedLove = 0;
  std::vector<ItemWeight> DropIds;
  int SkillId = 0;
  std::string Image1;
  // Whole days, while HatchTime counts hours, so the two need different conversions.
  int TreasureBoxFlushTime = 0;  // days
  int TreasureBoxMaxClaimCount = 0;
  // Fractions are possible: 0.5 is half an hour.
  float HatchTime = 0;  // hours
};
BOOST_DESCRIBE_STRUCT(PetItemConfig, (),
                      (Id, PetId, FromEggId, LevelForceBorn, FoodNeed, LoveEnergy, TreasureBoxNeedLove, DropIds,
                       SkillId, Image1, TreasureBoxFlushTime, TreasureBoxMaxClaimCount, HatchTime))

// A row of "food_config".
struct PetFoodItemConfig {
  int FoodId = 0;
  int FoodNeed = 0;
  int LoveEnergy = 0;
};
BOOST_DESCRIBE_STRUCT(PetFoodItemConfig, (), (FoodId, FoodNeed, LoveEnergy))

// A row of "pet_skillconfig".
struct PetSkillItemConfig {
  int SkillId = 0;
  int SkillType = 0;
  int SkillNeed = 0;
};
BOOST_DESCRIBE_STRUCT(PetSkillItemConfig, (), (SkillId, SkillType, SkillNeed))

}  // namespace ZtGame
