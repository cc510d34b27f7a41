#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component_singleton.h"
#include "engine/task/task.h"
#include "game/play/guides/game_guide_task.h"

namespace ZtGame {

// Holds a level's tutorials, of which at most one shows at its start.
class GameGuidemanager : public ComponentSingleton<GameGuidemanager> {
 public:
  void InitManager(GameWindow& window);
  // The first task of the list that is due, or null.
  GameGuideTask* DueTask() const;
  // Shows the tutorial that is due or, when none is, introduces the level's new kinds of tile one by one.
  Task<> CreateTileCompleteGuide();

  Action onCompleteGuide;
  std::vector<std::unique_ptr<GameGuideTask>> guideTaskList;

 private:
  void InitTask();

  Ref<GameWindow> gameWindow;
};

}  // namespace ZtGame
