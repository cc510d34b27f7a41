#pragma once

#include <cstdint>
#include <string>

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "framework/prelude.h"
#include "platform/time_span.h"

namespace ZtFramework {

// "2d 05h", "1:02:03" or "0:59".
std::string FormatCountDown(platform::TimeSpan remainder);

// What the two timers share: the label of their node, a ticker in real time and the callbacks.
class CountDownBase : public Component {
 public:
  Action TimeOutCallback;
  // Gets the label and its text's length whenever that length changes.
  std::function<void(Text&, int)> UpdateWidthCallback;

  void StopCountDown() { countDownTween_.Kill(); }

 protected:
  Text* Label() const { return GetNode().Get<Text>(); }
  void StartTicker(Action tick);
  void RunOut();
  void UpdateWidth();

 private:
  Tween countDownTween_;
  int lastTextLength_ = 0;
};

// Shows the time left until a date, and empties the label when that has come.
class CountDownTimer : public CountDownBase {
 public:
  bool IsUseUTCTime = false;

  // `time` is a binary date. With `selfDown` it counts on by itself. A date that is past runs out inside the call.
  void UpdateTime(std::int64_t time, bool selfDown = true, int textLength = -1);
  void StartCountDown();
  void ShowTime();
  void SetPrefixString(std::string prefix) { prefixString_ = std::move(prefix); }

 private:
  std::int64_t time_ = 0;
  // The width to which the time is padded on the left.
  int textCount_ = -1;
  std::string prefixString_;
};

// Counts a length of time down; the label keeps its last text.
class CountDownTimerWithTimeSpan : public CountDownBase {
 public:
  void UpdateTime(std::int64_t ticks, bool selfDown = true);
  void StartCountDown();
  void ShowTime();

 private:
  platform::TimeSpan timeSpan_;
};

}  // namespace ZtFramework
