/*
 * Builds the scene record of a challenge level and starts the level with it. EnterChallengeLevel
 * looks up the row, counts the start, reports it and changes the scene, in that order.
 */
#include "game/dialogs/result/challenge/challenge_entry.h"

#include <stdexcept>

#include "game/app/scenes/go_to_scene.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/online/telemetry/game_burying_point_manager.h"

namespace ZtGame {
namespace {

const ChallengeGameLevelConfig& RowOf(const std::string& levelId) {
  const ChallengeGameLevelConfig* row = ChallengeDataManager::Instance().GetChallengeGameLevelConfig(levelId);
  if (!row) throw std::invalid_argument("there is no challenge level " + levelId);
  return *row;
}

}  // namespace

ToChallengeGameSceneData ChallengeSceneData(const std::string& levelId) {
  const GameMapDataManager& map = GameMapDataManager::Instance();
  ToChallengeGameSceneData data;
  data.SetLevelId(levelId);
  data.GameFeature = static_cast<EnumGameFeature>(RowOf(levelId).GameType);
  // The number is that of the player's map level, not of the challenge; the chapter's background
  // below depends on it.
  data.SetIntLevelId(map.GetCurrentPlayingLevel());
  // Without a chapter the record keeps its default background.
  if (const MapChapterConfig* chapter = map.GetMapChapterConfig(data.IntLevelId())) data.GameBackGround = chapter->BG;
  data.ExtraData = {.PlayAdWhenRetry = false, .PlayAdWhenRevive = true};
  return data;
}

void EnterChallengeLevel(const std::string& levelId, EnumEntryChallengeGameLevel entry) {
  // The lookup comes first so that an unknown level throws before a start is counted or reported.
  const int fillId = RowOf(levelId).FillId;
  ChallengeDataManager::Instance().StartChallenge(levelId);
  GameBuryingPointManager::Instance().MTChallengeGameStart(TileGameType::Challenge, fillId, entry);
  GoToScene::ToChallengeGameScene(ChallengeSceneData(levelId));
}

}  // namespace ZtGame
