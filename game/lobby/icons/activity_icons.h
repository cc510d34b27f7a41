#pragma once

#include "game/lobby/icons/activity_icon_present.h"

namespace ZtGame {

// The icons of the timed activities. The home screen places none of them; they work wherever a template carries them.

class ActivityIconDialyBouns : public ActivityIconPresent {
  void OnFirstFrame() override;
  void OnRewardTaken();
};

class ActivityIconFanfan : public ActivityIconPresent {
  void OnFirstFrame() override;
};

// Counts down to the end of the day's first-win reward, and then goes.
class ActivityIconFirstWinIcon : public ActivityIconPresent {
 public:
  void SetPresentUIData(const ActivityNodeUIData& uiData) override;

 private:
  void OnFirstFrame() override;
  void ShowTip();

  ActivityNodeUIData uiData_;
};

// An icon whose record carries the days left in place of an end time.
class DayCountIcon : public ActivityIconPresent {
 public:
  void SetPresentUIData(const ActivityNodeUIData& uiData) override;
};

class ActivityIconJungleTreasure : public DayCountIcon {
 public:
  void OnShowTip();

 private:
  void OnFirstFrame() override;
};

// It is also the place to which the map's rescued fish fly.
class ActivityIconSaveFish : public DayCountIcon {
 public:
  void SetPresentUIData(const ActivityNodeUIData& uiData) override;

 private:
  void OnFirstFrame() override;
  void OnTeardown() override;
};

}  // namespace ZtGame
