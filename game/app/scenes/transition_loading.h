#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/data/event_payloads.h"
#include "game/prelude.h"

namespace ZtGame {

// The screen between scenes. On E_NOTIFY_CHANGE_SCENE it shows a saying and loads the scene, and it hides once that
// scene has started.
class TransitionLoading : public Component {
 public:
  void ShowRandomSaying();

 private:
  void OnCreate() override;
  void ChangeScene(const TransitionLoadingData& data);
  Task<> LoadNextScene();
  void OnNotifySceneStarted();

  std::string nextScene_;
  int loadsWaiting_ = 0;
  Tween hideCall_;
};

}  // namespace ZtGame
