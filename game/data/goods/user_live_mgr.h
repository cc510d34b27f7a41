#pragma once

#include "engine/core/singleton.h"
#include "platform/date_time.h"

namespace ZtGame {

// Refills lives, one every half hour. Every change is saved and queues E_NOTIFY_HEART_UPDATE.
class UserLiveMgr : public engine::Singleton<UserLiveMgr> {
 public:
  void Initialize();
  void LoadCache();
  void SaveCache() const;

  int LiveQuantity() const { return heartNumber_; }
  // When the next life is due.
  platform::DateTime NextTargetTime() const { return nextAddTime_; }

  // Adds the lives that have become due.
  void CheckLifeChanged();
  void UpdateHeartAsset() { CheckLifeChanged(); }
  // Adds one life, whatever the count.
  void AddLiveNumber(int count);
  void AddLiveNumberToFull();
  // Losing a life from a full stock starts the refill clock.
  void MinusLiveNumber();
  // Only announces the change: the time itself is granted through the inventory.
  void AddLifeInfiniteTime(int minutes) const;

 private:
  void ChangeHearts(int hearts);

  int heartNumber_ = 0;
  platform::DateTime nextAddTime_ = platform::DateTime::MaxValue();
  platform::DateTime startAddTime_;
};

}  // namespace ZtGame
