#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace ZtGame {

class GameWindow;
class GuideCommonRoot;
class TileItemManager;

// A tutorial that a level may show once its tiles have landed, once for each player.
class GameGuideTask : public Object {
 public:
  virtual bool IsNeedGuide() const = 0;
  // Marks the tutorial as shown, so that an interrupted one does not come back, and builds it after a short pause.
  virtual void Guide();

 protected:
  // `settingsKey` remembers that the tutorial has been shown.
  GameGuideTask(Action onComplete, std::string_view settingsKey);

  virtual void Build() = 0;
  bool WasShown() const;
  // Instantiates a template under the window's guide root.
  Node& CreateObj(std::string_view address) const;
  // An empty speech bubble that completes this task when it closes.
  GuideCommonRoot& CreateBubble() const;

  Action onGuideComplete;
  Ref<TileItemManager> tileManager;
  Ref<GameWindow> gameWindow;

 private:
  std::string_view settingsKey_;
};

}  // namespace ZtGame
