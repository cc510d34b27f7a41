/*
 * Fetches the running level's scene data when the dialog is created, then runs two virtual steps
 * that wire the buttons and fill in the label. Subclasses extend those steps and supply the two
 * click handlers, for which the lobby and retry helpers are shared here.
 */
#include "game/dialogs/result/dialog_game_result_base.h"

#include "engine/text/text.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/class_extension.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/challenge/challenge_level_id.h"
#include "game/data/zt_event_type.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/play/board/tile_item_manager.h"

namespace ZtGame {

void DialogGameResultBase::OnCreate() {
  Popup1Base::OnCreate();
  itemManager = TileItemManager::Instance();
  sceneData = SceneDataTunnel::Instance().PullData(EnumSceneName::GameScene);
  // Later code reads sceneData without a check, so a missing level has to stop here.
  if (!sceneData) throw std::logic_error("a fail dialog was opened outside a level");
  levelId = sceneData->IntLevelId();
  // Both steps come last because they may use sceneData and levelId.
  InitializeUI();
  InitPage();
}

void DialogGameResultBase::OnDestroyed(Action onDestroyedAction) { ClassExtension::SafeInvoke(onDestroyedAction); }

void DialogGameResultBase::InitializeUI() {
  BindButton("LeftButton", [this] { OnLeftClick(); });
  BindButton("RightButton", [this] { OnRightClick(); });
}

void DialogGameResultBase::InitPage() {
  Text& label = content_->At<Text>("Center/Bg/level");
  const auto challenge = SplitLevelIdToThemeImageFragmentId(sceneData->LevelId());
  // A level outside the normal mode whose id does not split into a theme falls back to its number.
  if (sceneData->GameType != TileGameType::Normal && challenge) {
    label.SetText(fmt::format("Week {}", challenge->themeId));
  } else {
    label.SetKey("level_num", {levelId});
  }
}

void DialogGameResultBase::BindButton(std::string_view path, Action onClick) {
  content_->At<Button>(path).onClick.Connect(this, [this, onClick = std::move(onClick)] {
    // Tested at the press, not at binding, so a second press during the closing cannot navigate
    // again.
    if (!IsClosing()) onClick();
  });
}

void DialogGameResultBase::SetTitle(std::string_view key) { content_->At<Text>("Title").SetKey(key); }

void DialogGameResultBase::GoToLobby(TileGameType gameType) {
  if (gameType == TileGameType::Challenge) return GoToScene::ToChallengeLobbyScene({});
  ToLobbySceneData lobby;
  lobby.IsGameSuccess = true;
  GoToScene::ToLobbyLevelScene(std::move(lobby));
}

void DialogGameResultBase::Retry() {
  GameBuryingPointManager::Instance().SetGameEnterReason(EnumEntryGameLevel::RetryBtnOnFailDialog);
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_RESTART);
}

}  // namespace ZtGame
