#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/singleton.h"

namespace ZtGame {

// Counts how often each automatic dialog of the lobby has popped up today.
class PopUIRecommendManager : public engine::Singleton<PopUIRecommendManager> {
 public:
  // Starts the counts afresh on a new day.
  void Init();
  // Whether at least `stepDay` calendar days have begun since the date.
  bool IsRestartNewDay(int64_t binaryDate, int stepDay) const;
  // A dialog that has not been shown today may pop whatever the limit.
  bool CanPop(std::string_view popDialog, int restrictCount) const;
  void IncreasePop(std::string_view popDialog);
  // Paid offers are counted only for a dialog that has popped today.
  bool NeedPopForPayItem(std::string_view popDialog, int times) const;
  void UpdatePopForPayItem(std::string_view popDialog);
};

}  // namespace ZtGame
