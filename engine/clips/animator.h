#pragma once

#include "engine/clips/clip_player.h"

namespace engine {

// Plays clips as states by name. A clip says itself whether it loops and which follows it, and each of its events
// calls the method of that name on a component of this node or of one above.
class Animator : public ClipPlayer {
 public:
  // Starts the state over, at a fraction of its length. An unknown name throws a ContentError.
  void Play(std::string_view state, float normalizedTime = 0);

 private:
  void OnClipEvent(const std::string& name) override;
};

}  // namespace engine
