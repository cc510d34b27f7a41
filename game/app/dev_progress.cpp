/*
 * Changes the saved progress of a profile so that a developer screen can start from a chosen level
 * or with a pet. PrepareLevel builds on SkipToLevel, and HatchPet on GiveEgg. They work through
 * the game's data managers, which must be up before a call.
 */
#include "game/app/dev_progress.h"

#include "game/app/scenes/go_to_scene.h"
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
  // Level 10 means that 9 is the last one won. A request past the end of the map stops at its last
  // level.
  const int lastWon = std::min(level - 1, GameMapDataManager::Instance().MaxLevelId());
  if (lastWon < cache.GetCurrentLevel()) return;
  cache.LevelPassed(lastWon);
  cache.SetLevelId(lastWon + 1);
  // These two come after the new level is stored, because what they open depends on it.
  ActivityDataManager::Instance().CheckToCreateOrUpdateActivityData(0);
  ChallengeDataManager::Instance().Initialize();
}

void PrepareLevel(int level) {
  SkipToLevel(level);
  const MapGameLevelConfig* row = GameMapDataManager::Instance().GetMapGameLevelConfig(level);
  const auto feature = row ? static_cast<EnumGameFeature>(row->GameType) : EnumGameFeature::None;
  // Pushed even when SkipToLevel changed nothing, so a profile that is further on can still play
  // an earlier level.
  SceneDataTunnel::Instance().PushData(GoToScene::LevelRecord(level, feature));
}

void GiveEgg() { PetDataManager::Instance().GotPetEgg(EnumGoodTypeRange::PetEggs.Min + 1); }

void HatchPet() {
  GiveEgg();
  PetDataManager::Instance().ForceHatchingEggFinished();
}

}  // namespace ZtGame::DevProgress
