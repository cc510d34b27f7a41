/*
 * Gives the tutorials their common start: remember the showing, pause for half a second, then let
 * the subclass build its content under the window's guide root.
 */
#include "game/play/guides/game_guide_task.h"

#include "engine/templates/templates.h"
#include "framework/storage/local_prefs_helper.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/guides/guide_common_root.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

constexpr float kPause = 0.5f;

}  // namespace

// `gameWindow` is read through `tileManager`, so the class must go on declaring `tileManager`
// first. The key is kept as a view, and its text must outlive the task.
GameGuideTask::GameGuideTask(Action onComplete, std::string_view settingsKey)
    : onGuideComplete(std::move(onComplete)),
      tileManager(TileItemManager::Instance()),
      gameWindow(tileManager->gameWindow),
      settingsKey_(settingsKey) {}

bool GameGuideTask::WasShown() const { return LocalPrefsHelper::GetInt(settingsKey_) != 0; }

void GameGuideTask::Guide() {
  LocalPrefsHelper::SetInt(settingsKey_, 1);
  gameWindow->tra_SheildClick->SetActive(true);
  DelayedCall(this, kPause, [this] {
    gameWindow->tra_SheildClick->SetActive(false);
    Build();
  });
}

Node& GameGuideTask::CreateObj(std::string_view address) const {
  return Instantiate(address, *gameWindow->tra_GuideRoot);
}

GuideCommonRoot& GameGuideTask::CreateBubble() const {
  auto& bubble = CreateObj("GuideCommonRoot").Add<GuideCommonRoot>();
  bubble.onGuideComplete = onGuideComplete;
  return bubble;
}

}  // namespace ZtGame
