#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace ZtGame {

// A small spinner that a button opens while it waits. It starts closed.
class SmallLoading : public Component {
 public:
  void Open();
  void Close();

 private:
  void OnFirstFrame() override;

  bool loading_ = false;
};

}  // namespace ZtGame
