#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/app/hot_update/game_updater.h"

namespace ZtGame {

// Asks for newer tables at start and then every five minutes, until one attempt has ended well.
class UpdateGameConfigInit : public Component {
 public:
  bool IsUpToDate() const { return status_ == Status::Done; }

 private:
  enum class Status { Idle, Running, Done };

  void OnFirstFrame() override;
  Task<> CheckToPullHotConfig();

  std::unique_ptr<IGameUpdater> gameUpdater_ = std::make_unique<GameUpdater>();
  Status status_ = Status::Idle;
};

}  // namespace ZtGame
