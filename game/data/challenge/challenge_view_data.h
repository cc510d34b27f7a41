#pragma once

#include <string>
#include <vector>

#include "platform/time_span.h"

namespace ZtGame {

// UnKnow is the status of a finished fragment.
enum class EnumFragmentStatus { UnKnow, FreeToPlay, AdToPlay, WaitTimeToPlay, Lock };

// One piece of a challenge picture, which is one level.
struct UIFragmentItemData {
  int FragmentId = 0;
  bool NeedPlayFinishedAniamtion = false;
  bool FragmentFinished = false;
  EnumFragmentStatus FragmentStatus = EnumFragmentStatus::UnKnow;
  platform::TimeSpan EndDateTimeToFreePlay;  // the wait of a fragment that is WaitTimeToPlay
  int AllFragmentCount = 0;
};

// One picture of a week's theme.
struct UIThemeImageData {
  int ThemeId = 0;
  int ImageId = 0;
  std::vector<UIFragmentItemData> FragmentItemDatas;
  bool ShowChest = false;
  bool IsJustFinished = false;  // set by the screen
  bool IsCurrentTheme = false;
  std::string LastTime;       // the time left in the week
  std::string FinishedCount;  // as in "2/6"
};

// The pictures of one week.
using ChallengeWeek = std::vector<UIThemeImageData>;

// The fragment that the lobby invites the player to.
struct ChallengePromotion {
  int ThemeId = 0;
  std::string LevelId;
  std::string SpecialElement;  // the picture's sprite

  bool operator==(const ChallengePromotion&) const = default;
};

}  // namespace ZtGame
