/*
 * Adds five component types, those of the reward ads among them, to the one shared registry; it
 * does nothing else and keeps no state.
 */
#include "game/online/module.h"

#include "engine/templates/component_registry.h"
#include "game/app/dev_screens.h"
#include "game/online/ads/ad_init.h"
#include "game/online/ads/reward_ad_base.h"
#include "game/online/ads/reward_ad_button.h"
#include "game/online/ads/use_reward_ad_component.h"

namespace ZtGame {

void RegisterOnlineModule() {
  ComponentRegistry::Instance().Add<AdInit, PropAdReward, UseRewardAdComponent>();
  ComponentRegistry::Instance().Add<FreeLiveRewardAdButton, SmallLoading>();
}

}  // namespace ZtGame
