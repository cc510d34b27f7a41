#pragma once

#include "engine/task/task.h"
#include "game/play/guides/game_guide_task.h"

namespace ZtGame {

// How to match, on level 1. The settings dialog can replay it.
class GuidePlayTask final : public GameGuideTask {
 public:
  explicit GuidePlayTask(Action onComplete);
  bool IsNeedGuide() const override;

 private:
  void Build() override;
};

// What stars are for, on level 2.
class GuideStarTask final : public GameGuideTask {
 public:
  explicit GuideStarTask(Action onComplete);
  bool IsNeedGuide() const override;

 private:
  void Build() override { Explain().Forget(); }
  Task<> Explain();
};

// How the fish is saved, on the first level that has one.
class GuideSaveFishTask final : public GameGuideTask {
 public:
  explicit GuideSaveFishTask(Action onComplete);
  bool IsNeedGuide() const override;

 private:
  void Build() override;
  int SaveMode() const;
};

// How gold is collected, on the first level that has some.
class GuideCollectTask final : public GameGuideTask {
 public:
  explicit GuideCollectTask(Action onComplete);
  bool IsNeedGuide() const override;

 private:
  void Build() override;
};

// The light bulb. No level lists this task.
class GuideLightTask final : public GameGuideTask {
 public:
  explicit GuideLightTask(Action onComplete);
  bool IsNeedGuide() const override;

 private:
  void Build() override;
};

// The pet's skill. No level lists this task.
class GuidePetTask final : public GameGuideTask {
 public:
  explicit GuidePetTask(Action onComplete);
  bool IsNeedGuide() const override;

 private:
  void Build() override;
};

}  // namespace ZtGame
