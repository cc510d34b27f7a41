#pragma once

#include <string>

#include "framework/util/execute_task_queue.h"
#include "game/prelude.h"

namespace ZtGame {

// Invites the player to this week's challenge theme.
class CheckChallengeToPopTask : public IQueueTask {
 public:
  bool CanDoTask() override;
  Task<EnumQueueTaskActionResult> DoAction(Lifetime cancellationToken) override;

 private:
  int promotedId_ = 0;
  std::string lastTime_;
  std::string promotedLevelId_;
  std::string promotedSpecialElement_;
};

// Asks for a rating after a won level that gave rewards, until the player has answered once.
class RateAppPopTask : public IQueueTask {
 public:
  bool CanDoTask() override;
  Task<EnumQueueTaskActionResult> DoAction(Lifetime cancellationToken) override;
};

}  // namespace ZtGame
