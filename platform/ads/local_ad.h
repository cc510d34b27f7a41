#pragma once

#include "engine/task/task.h"
#include "platform/ads/ad_network.h"
#include "platform/system_sheet.h"

namespace platform {

// An ad of the desktop stand-in: a strip at the top, or a card that counts down and then closes by itself.
class LocalAd : public Ad {
 public:
  LocalAd(AdFormat format, bool failsToShow) : format_(format), failsToShow_(failsToShow) {}

  bool CanShow() const override { return !used_; }
  void Show() override;

 private:
  engine::Task<> CountDown();
  void Close();

  AdFormat format_;
  bool failsToShow_;
  bool used_ = false;
  std::optional<SystemSheet> sheet_;
};

}  // namespace platform
