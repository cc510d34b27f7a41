/*
 * Binds the back button on the first frame and answers it by loading the home lobby, naming this
 * scene as the origin.
 */
#include "game/lobby/activities/card_flip/flop_lobby.h"

#include "engine/ui/button.h"
#include "game/app/scenes/go_to_scene.h"

namespace ZtGame {

void FlopLobby::OnFirstFrame() { GetNode().At<Button>("BackBtn").onClick.Connect(this, &FlopLobby::OnBackHome); }

void FlopLobby::OnBackHome() {
  ToLobbySceneData data;
  data.FromWhere = EnumName(EnumSceneName::LobbyFlop);
  GoToScene::ToLobbyLevelScene(std::move(data));
}

}  // namespace ZtGame
