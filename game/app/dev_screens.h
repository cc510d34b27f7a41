#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "game/data/ids/enums.h"
#include "game/prelude.h"

namespace ZtGame {

// A screen or dialog that `--dev --screen NAME` opens, also on a fresh profile.
struct DevScreen {
  std::string Name;
  // The scene that start-up loads for it. A level scene plays level 1 unless Prepare pushes another record.
  EnumSceneName Scene = EnumSceneName::LobbyHome;
  // Optional; runs when the managers are up, before the scene is loaded.
  Action Prepare;
  // Optional; runs when the scene has started and the loading screen is gone.
  Action Open;
};

class DevScreens : public Singleton<DevScreens> {
 public:
  void Add(DevScreen screen);
  // Something that opens over the home lobby.
  void Add(std::string name, Action open) { Add({.Name = std::move(name), .Open = std::move(open)}); }

  // Sorted.
  std::vector<std::string> Names() const;

  // Throws platform::SetupError for an unknown name.
  void Request(std::string_view name);
  // The screen that this run opens; null in normal play.
  const DevScreen* Requested() const { return requested_; }

 private:
  NameMap<DevScreen> screens_;
  const DevScreen* requested_ = nullptr;
};

}  // namespace ZtGame
