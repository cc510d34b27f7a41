#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace ZtGame {

// Two checks that show the update notice when an update description (the JSON of a RemoteUpdateConfig) names a newer
// version: forced up to its version `Force`, recommended up to its version `Recommend`.

// Takes the description from the remote configuration or its local copy, and compares versions part by part.
class CheckUpdateApp : public Component {
 public:
  // Completes at once; the check runs on.
  Task<> Initialize();
  // Ends when there is nothing to show or a button of the recommendation is touched, and never for a forced update.
  // It is cancelled when the description cannot be read.
  Task<> CheckAppUpdatePopup(const std::string& updateConfig);

 private:
  void CheckRemote();

  Tween waitTween_;
  CompletionSource<> answered_;
};

// Reads only the local copy, and compares versions as whole texts. Both functions answer whether the notice opened.
class CheckUpdateAppNew {
 public:
  Action ClickLater;

  bool IsUpdate() const;
  bool CheckAppUpdatePopup(const std::string& updateConfig) const;
};

}  // namespace ZtGame
