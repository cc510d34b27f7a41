/*
 * Hands a record to the next scene and asks for the change. The public functions differ in scene,
 * record type and theme but share Go, which pushes the record before it posts the event, so that
 * the record is there when the change is handled.
 */
#include "game/app/scenes/go_to_scene.h"

#include "framework/events/zt_event_center.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/zt_event_type.h"
#include "game/prelude.h"

namespace ZtGame::GoToScene {
namespace {

// The tunnel files the record under its own Name, not under the scene given here: brain training
// opens BrainGameScene, but its record lies under GameScene. The caller's record is moved from
// afterwards. Callers that pass no theme get 0.
template <class Record>
void Go(EnumSceneName scene, Record& data, int themeId = 0) {
  SceneDataTunnel::Instance().PushData(std::move(data));
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_CHANGE_SCENE, TransitionLoadingData{scene, themeId});
}

}  // namespace

ToGameSceneData LevelRecord(int level, EnumGameFeature feature) {
  ToGameSceneData data;
  // Set through the method because that also chooses the backgrounds.
  data.SetLevelId(std::to_string(level));
  data.GameFeature = feature;
  return data;
}

void ToLevel(int level, EnumGameFeature feature) {
  (feature == EnumGameFeature::BrainTrain ? ToBrainGameScene : ToGameScene)(LevelRecord(level, feature));
}

void ToLobbyLevelScene(ToLobbySceneData data) { Go(EnumSceneName::LobbyHome, data, data.difficulity); }
void ToGameScene(ToGameSceneData data) { Go(EnumSceneName::GameScene, data, data.difficulity); }
void ToChallengeLobbyScene(ToChallengeLobbySceneData data) { Go(EnumSceneName::LobbyChallenge, data); }
void ToChallengeGameScene(ToChallengeGameSceneData data) { Go(EnumSceneName::GameScene, data); }
void ToBrainGameScene(ToGameSceneData data) { Go(EnumSceneName::BrainGameScene, data); }
void ToFlopLobbyScene(ToFlopLobbySceneData data) { Go(EnumSceneName::LobbyFlop, data); }

}  // namespace ZtGame::GoToScene
