#pragma once

#include "game/app/scenes/scene_data.h"

// Each files its record in the tunnel and queues E_NOTIFY_CHANGE_SCENE, on which the transition screen loads the scene.
namespace ZtGame::GoToScene {

// The record that starts a map level, or the brain training that follows it.
ToGameSceneData LevelRecord(int level, EnumGameFeature feature = EnumGameFeature::None);
// The brain-training scene for that feature, and the game scene for any other.
void ToLevel(int level, EnumGameFeature feature);

void ToLobbyLevelScene(ToLobbySceneData data);
void ToGameScene(ToGameSceneData data);
void ToChallengeLobbyScene(ToChallengeLobbySceneData data);
void ToChallengeGameScene(ToChallengeGameSceneData data);
void ToBrainGameScene(ToGameSceneData data);
void ToFlopLobbyScene(ToFlopLobbySceneData data);

}  // namespace ZtGame::GoToScene
