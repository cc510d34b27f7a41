#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/data/ids/enums.h"
#include "game/prelude.h"

namespace ZtGame {

// Books and reports the level that is running when the application quits.
class GameQuitDoSomething : public Component {
 public:
  int IntLevelId = 0;
  std::string StringLevelId;
  int FillId = 0;
  TileGameType gameType = TileGameType::Normal;
  EnumGameFeature gameFeature = EnumGameFeature::None;
  // The play statistics have this run's result already, and no revive has reopened it.
  bool isResultBooked = false;

 private:
  void OnQuit() override;
  void BookLoss();
};

}  // namespace ZtGame
