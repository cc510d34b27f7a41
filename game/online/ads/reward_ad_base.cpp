/*
 * Drives an ad badge from two watched values: the load status of the default rewarded ad and
 * whether the device is offline. UpdateUI chooses the face, records the ad state, and then either
 * marks the funnel or posts a request to load an ad. The watch is started on activation and
 * cancelled on deactivation.
 */
#include "game/online/ads/reward_ad_base.h"

#include "engine/draw/image.h"
#include "engine/task/streams.h"
#include "framework/ads/ad_mgr.h"
#include "framework/events/zt_event_center.h"
#include "game/data/zt_event_type.h"
#include "game/online/ads/ad_extention.h"

namespace ZtGame {

void RewardAdBase1::OnCreate() {
  tra_unUseAdRoot = GetNode().At("UnUseAdRoot");
  tra_useAd = GetNode().At("useAd");
  tra_loadingAd = tra_unUseAdRoot->At("loadingAd");
  tra_noWifi = tra_unUseAdRoot->At("noWifi");
  tra_loadingAd->At<Image>("Image").SetSprite("Battle_PropState_Time");
  tra_noWifi->At<Image>("Image").SetSprite("Battle_PropState_Wifi");
}

void RewardAdBase1::OnActivate() {
  // Offline is part of the pair because the connection can change while the load status stays the
  // same.
  const auto read = [] { return std::pair(AdMgr::DefaultRewardedInstance().LoadAdStatus, AdExtention::IsOffline()); };
  Watch(watch_.Token(), read, [this](const auto&) { UpdateUI(); });
}

void RewardAdBase1::UpdateUI() {
  const bool loaded = AdExtention::CanUseRewardAd();
  SetAdStatus(loaded);
  adState_ = loaded ? EAdState::Complete : EAdState::Loading;
  if (loaded) return AdExtention::MarkFunnel(AdExtention::kEnteredScene);
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_TRIGGER_REWARDAD_TO_LOAD);
}

void RewardAdBase1::SetAdStatus(bool loaded) {
  // Offline wins over loaded: with an ad loaded but no network, useAd is hidden and noWifi shows.
  // Both other signs sit under UnUseAdRoot, so that root must be active for either to appear.
  const bool offline = AdExtention::IsOffline();
  tra_useAd->SetActive(loaded && !offline);
  tra_unUseAdRoot->SetActive(!loaded || offline);
  tra_loadingAd->SetActive(!loaded && !offline);
  tra_noWifi->SetActive(offline);
}

}  // namespace ZtGame
