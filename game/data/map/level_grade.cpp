// GameMapDataManager: the difficulty grade that follows from the help that the player has used.

#include <algorithm>

#include "framework/config/config_manager.h"
#include "game/data/config/fill_config.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

// The two shares add up to 1, so the blended pain stays on the same scale as the two usages.
constexpr float kPastShare = 0.6f;
constexpr float kCurrentShare = 0.4f;

float UsageOf(const DiffUsageConfig& config, int levelId) {
  const PLevelData* level = UserCacheMgr::Instance().GetLevelData(levelId);
  // A level without a record counts as no help, as can happen when GetPastPain counts back past
  // level 1.
  if (!level) return 0;
  const auto weighed = [](float weight, int count) { return weight * static_cast<float>(count); };
  return weighed(config.RetryWeight, level->retrycount()) +
         weighed(config.PowerUpUndoWeight, level->powerupundoused()) +
         weighed(config.PowerUpShuffleWeight, level->powerupshuffleused()) +
         weighed(config.PowerUpMagicMatchWeight, level->powerupmagicmatchused()) +
         weighed(config.ReviveWeight, level->revivecount());
}

float Capped(float usage, float cap) { return std::max(0.f, std::min(usage, cap)); }

}  // namespace

int GameMapDataManager::GetLevelGrade(int levelId) const {
  const auto* config = ConfigManager::Instance().GetConfigDataSync<DiffUsageConfig>("tt_range");
  if (!config || config->Ranges.empty()) return 0;

  const float past = GetPastPain(*config, levelId, config->PrevLevelsAmount);
  const float pain = past * kPastShare + GetLevelUsage(*config, levelId) * kCurrentShare;
  // A past pain of 0.5 and a current usage of 0.25 give 0.3 + 0.1 = 0.4, hence a win rate of 60.
  const float winRate = std::min(1 - pain, 1.f) * 100;
  for (const TileTypeRangeCfg& range : config->Ranges) {
    // Both ends are inclusive and the first match wins, so a rate on a shared bound takes the
    // earlier range. A rate that fits no range gets the grade of the last one.
    if (static_cast<float>(range.From) <= winRate && winRate <= static_cast<float>(range.To)) return range.Diff;
  }
  return config->Ranges.back().Diff;
}

float GameMapDataManager::GetPastPain(const DiffUsageConfig& config, int levelId, int count) const {
  if (count <= 0) return 0;
  float sum = 0;
  for (int back = 0; back < count; ++back) sum += UsageOf(config, levelId - back);
  // The cap applies to the sum, not to each level: over 3 levels, a sum of 2.4 with a cap of 1.5
  // gives 0.5.
  return Capped(sum, config.MaxLevelUsagePrev) / static_cast<float>(count);
}

float GameMapDataManager::GetLevelUsage(const DiffUsageConfig& config, int levelId) const {
  return Capped(UsageOf(config, levelId), config.MaxLevelUsageCurrent);
}

}  // namespace ZtGame
