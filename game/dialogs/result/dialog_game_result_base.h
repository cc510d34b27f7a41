#pragma once

#include <memory>
#include <string_view>

#include "framework/ui/dialogs/framed_popups.h"
#include "game/app/scenes/scene_data.h"
#include "game/prelude.h"

namespace ZtGame {

class TileItemManager;

// What the fail dialogs share: the level's name, a way out on the left and a retry on the right. Only their buttons
// close them.
class DialogGameResultBase : public Popup1Base {
 protected:
  DialogGameResultBase() { SetSupportClose(false); }

  void OnCreate() override;
  void OnOpenStart(bool) override {}
  void OnDestroyed(Action onDestroyedAction) override;

  virtual void InitializeUI();
  virtual void OnLeftClick() = 0;
  virtual void OnRightClick() = 0;
  // Names the level, or the week of a challenge level.
  virtual void InitPage();

  // Wires a button of the content, which does nothing more once the dialog is closing.
  void BindButton(std::string_view path, Action onClick);
  void SetTitle(std::string_view key);
  static void GoToLobby(TileGameType gameType);
  static void Retry();

  Ref<TileItemManager> itemManager;
  std::shared_ptr<ISceneData> sceneData;
  int levelId = 0;
};

}  // namespace ZtGame
