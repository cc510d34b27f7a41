#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/node.h"

namespace platform {

// A template that a stand-in shows above the whole game, where a phone would show a screen of the system's.
// It is on screen for as long as this object lives.
class SystemSheet {
 public:
  // A phone suspends the game behind a full-screen sheet, so that no timed level runs out there.
  enum class Game { RunsOn, StandsStill };

  SystemSheet(std::string_view templateName, Game game);
  SystemSheet(const SystemSheet&) = delete;
  SystemSheet& operator=(const SystemSheet&) = delete;
  ~SystemSheet();

  engine::Node& Root() const { return *root_; }
  void OnClick(std::string_view buttonPath, engine::Lifetime owner, engine::Action action) const;

 private:
  engine::Ref<engine::Node> root_;
  std::optional<float> timeScaleBefore_;
};

}  // namespace platform
