/*
 * Supplies the constants that need code: the store link from the deployment settings, the icon for
 * an ad reward, and the tables that send shown rewards to their nodes. The tables are built anew
 * for each call, so a caller may change its copy.
 */
#include "game/data/ids/const.h"

#include "platform/deploy_settings.h"

namespace ZtGame::Const {

std::string GOOGLE_STORE_URL() { return platform::Deploy().Text("links.store_url"); }

std::string_view GamePropIcons(PropAdRewardEnum prop) {
  switch (prop) {
    case PropAdRewardEnum::PropUndo: return "Battle_Prop_TbBlue001";
    case PropAdRewardEnum::PropMatch: return "Battle_Prop_TbBlue002";
    case PropAdRewardEnum::PropRefresh: return "Battle_Prop_TbBlue003";
    case PropAdRewardEnum::SaveFishHeart: return "DailyHelp_Heart";
    case PropAdRewardEnum::Default: break;
  }
  // Reached for Default and for numbers cast to the enumeration that match none of its values.
  return "Battle_Prop_t3000";
}

RewardFlyTable EnumRewardFlyToDefault() {
  return {{EnumGoodType::SaveFishHeart, EnumTransformName::SaveFishHeart},
          {EnumGoodType::Life, EnumTransformName::PlayerHeart},
          {EnumGoodType::BlueStar, EnumTransformName::BlueStarBar},
          {EnumGoodType::Others, EnumTransformName::GameStartButton}};
}

RewardFlyTable EnumRewardFlyToHome() {
  return {{EnumGoodType::Life, EnumTransformName::NavigateHomeEntry},
          {EnumGoodType::Others, EnumTransformName::NavigateHomeEntry}};
}

RewardFlyTable EnumRewardFlyToHomeAtChallenge() { return EnumRewardFlyToHome(); }

// An empty table names no target, not even for Others.
RewardFlyTable EnumRewardFlyToGameShop() { return {}; }

}  // namespace ZtGame::Const
