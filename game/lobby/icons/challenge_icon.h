#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace ZtGame {

// The entry to the challenge lobby, with a red dot while this week has free plays.
class ChallengeIcon : public Component {
 public:
  void OnEnterChallengePage();

 private:
  void OnFirstFrame() override;
};

}  // namespace ZtGame
