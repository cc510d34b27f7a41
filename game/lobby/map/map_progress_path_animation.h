#pragma once

#include "engine/ui/scroll_view.h"
#include "game/prelude.h"

namespace ZtGame {

// Scrolls the chapter map evenly to a position, in 18 frames.
class MapProgressPathAnimation : public Component {
 public:
  Ref<ScrollView> scroller;

  void Resume() { isStop_ = false; }
  void Pause() { isStop_ = true; }
  // A position of 0 or below moves nothing.
  void SetEndPos(float endPos);

 private:
  void OnFirstFrame() override { Resume(); }
  void OnFrame() override;

  float endPos_ = 0;
  float speed_ = 0;
  bool isStop_ = false;
};

}  // namespace ZtGame
