/*
 * Looks up each setting in the client configuration at every call and keeps no copy, passing the
 * number beside the key as the fallback; with those fallbacks the first double-star window opens
 * at level 20.
 */
#include "game/data/map/map_settings.h"

#include "framework/config/client_config_mgr.h"
#include "game/prelude.h"

namespace ZtGame::MapSettings {
namespace {

int Setting(const char* key, int fallback) { return ClientConfigMgr::Instance().GetIntValueWithKey(key, fallback); }

}  // namespace

int ChallengeUnlockLevel() { return Setting("challenge", 20); }

int BannerUnlockLevel() { return Setting("banner", 3); }

DoubleStarSettings DoubleStar() {
  return {.unlockLevel = Setting("double_blue_star", 10),
          .levelsBetween = Setting("double_blue_star_step", 10),
          .minutes = Setting("double_blue_star_duration", 10)};
}

}  // namespace ZtGame::MapSettings
