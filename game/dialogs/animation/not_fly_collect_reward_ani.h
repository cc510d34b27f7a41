#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace ZtGame {

// A reward that pops up where it is and fades. Its clip calls `PlayParticle` and, at its end, `OnFinished`.
class NotFlyCollectRewardAni : public Component {
 public:
  // A number below 1 leaves the label as it is.
  void SetItemConfig(std::string_view imgName, int num);
  void PlayParticle();
  void OnFinished() { GetNode().Destroy(); }

  void Describe(Fields& fields) override;
};

}  // namespace ZtGame
