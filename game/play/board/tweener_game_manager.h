#pragma once

#include "engine/scene/component_singleton.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace ZtGame {

// The motion that tiles and the slot bar share.
class TweenerGameManager : public ComponentSingleton<TweenerGameManager> {
 public:
  // The squash of something that lands.
  Tween ReviveScaleAnimation(Node& node, Action callback, float baseScale = 1);
  // Swells and then shrinks away.
  Tween DestroyScaleAnimation(Node& node, Action callback, float baseScale = 1);
  // Pulses the bar as a warning, until `ResetSlotScale`.
  void SlotScaleAnimation(Node& slotBar);
  void ResetSlotScale(Node& slotBar);

  void Describe(Fields& fields) override;

  Ease moveBottomType = Ease::OutCubic;
  // How a pressed tile shrinks on its way into the bar: it stays large for the first part of the flight.
  Curve flyToSlotAnimationCurve{{0, 0}, {0.35f, 0.2f}, {1, 1}};

 private:
  Tween slotSequence_;
};

}  // namespace ZtGame
