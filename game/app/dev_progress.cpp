#include "game/app/dev_progress.h"

#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/ids/ranges.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "platform/deploy_settings.h"

namespace ZtGame::DevProgress {

int RequestedLevel() { return static_cast<int>(platform::Deploy().Integer("dev.level")); }

void SkipToLevel(int level) {
  UserCacheMgr& cache = UserCacheMgr::Instance();
  const int lastWon = std::min(level - 1, GameMapDataManager::Instance().MaxLevelId());
  if (lastWon < cache.GetCurrentLevel()) return;
  cache.LevelPassed(lastWon);
  cache.SetLevelId(lastWon + 1);
  ActivityDataManager::Instance().CheckToCreateOrUpdateActivityData(0);
  ChallengeDataManager::Instance().Initialize();
}

void PrepareLevel(int level) {
  SkipToLevel(level);
  ToGameSceneData data;
  data.SetLevelId(std::to_string(level));
  if (const MapGameLevelConfig* row = GameMapDataManager::Instance().GetMapGameLevelConfig(level)) {
    data.GameFeature = static_cast<EnumGameFeature>(row->GameType);
  }
  SceneDataTunnel::Instance().PushData(std::move(data));
}

void GiveEgg() { PetDataManager::Instance().GotPetEgg(EnumGoodTypeRange::PetEggs.Min + 1); }

void HatchPet() {
  GiveEgg();
  PetDataManager::Instance().ForceHatchingEggFinished();
}

}  // namespace ZtGame::DevProgress
