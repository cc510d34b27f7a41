#pragma once

#include "engine/clips/clip_player.h"
#include "engine/draw/graphic.h"

namespace engine {

// A cut-out figure whose parts are the nodes below it. The caller says whether an animation loops and hears its
// events through the player's signals; `speed` is its time scale.
class Skeleton : public ClipPlayer {
 public:
  // An unknown name throws a ContentError.
  void SetAnimation(std::string_view name, bool loop) { Start(RequireClip(name), loop, 0); }

  const Color& GetTint() const { return tint_; }
  // Multiplies the colours that the parts had at creation.
  void SetTint(const Color& tint);

 private:
  void OnCreate() override;

  std::vector<std::pair<Ref<Graphic>, Color>> parts_;
  Color tint_;
};

}  // namespace engine
