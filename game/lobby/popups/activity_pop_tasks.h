#pragma once

#include <optional>

#include "framework/util/execute_task_queue.h"
#include "game/prelude.h"

namespace ZtGame {

// Pop-up tasks that the home screen does not queue.

// Opens the daily bonus; it never asks to be queued.
class CheckDiaryBonusToPopTask : public IQueueTask {
 public:
  bool CanDoTask() override { return false; }
  Task<EnumQueueTaskActionResult> DoAction(Lifetime cancellationToken) override;
};

// Opens the card flip while a chance is unused.
class CheckFlopToPopTask : public IQueueTask {
 public:
  bool CanDoTask() override;
  Task<EnumQueueTaskActionResult> DoAction(Lifetime cancellationToken) override;
};

// Opens the save-the-fish tasks while a reward waits there.
class CheckSaveFishToPopTask : public IQueueTask {
 public:
  bool CanDoTask() override;
  Task<EnumQueueTaskActionResult> DoAction(Lifetime cancellationToken) override;
};

// Hands out the one-time gift for pet owners.
class CheckPetSupplementTask : public IQueueTask {
 public:
  bool CanDoTask() override;
  Task<EnumQueueTaskActionResult> DoAction(Lifetime cancellationToken) override;
};

// Offers to remove the ads on a few days of the player's first week.
class CheckPromotedAdTask : public IQueueTask {
 public:
  bool CanDoTask() override;
  Task<EnumQueueTaskActionResult> DoAction(Lifetime cancellationToken) override;
};

// Opens a hatched egg. The action reads the task only before its first wait, so it may outlive it.
class CheckPetEggOpenTask : public IQueueTask {
 public:
  bool CanDoTask() override;
  Task<EnumQueueTaskActionResult> DoAction(Lifetime cancellationToken) override;

 private:
  std::optional<int> openEggId_;
};

}  // namespace ZtGame
