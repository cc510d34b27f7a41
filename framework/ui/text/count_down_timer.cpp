/*
 * Writes the time left into a label once a second and calls back when it runs out. `UpdateTime`
 * stores the target, starts the ticker if asked and calls `ShowTime`, which each tick calls again.
 * `CountDownTimer` compares its date with the clock every time, so late ticks do not add up, while
 * `CountDownTimerWithTimeSpan` takes off one second per tick.
 */
#include "framework/ui/text/count_down_timer.h"

#include "platform/clock.h"

namespace ZtFramework {

using platform::DateTime;
using platform::TimeSpan;

std::string FormatCountDown(TimeSpan remainder) {
  // Smaller units are cut, not rounded: 1 day, 23 hours and 59 minutes gives "1d 23h".
  if (remainder.Days() > 0) return fmt::format("{}d {:02}h", remainder.Days(), remainder.Hours());
  if (remainder.Hours() == 0) return fmt::format("{}:{:02}", remainder.Minutes(), remainder.Seconds());
  return fmt::format("{}:{:02}:{:02}", remainder.Hours(), remainder.Minutes(), remainder.Seconds());
}

void CountDownBase::StartTicker(Action tick) {
  StopCountDown();
  countDownTween_ = RepeatedCall(this, 1, std::move(tick), TimeMode::Real);
}

void CountDownBase::RunOut() {
  // The ticker is stopped before this, since a later stop would kill a countdown that the callback
  // starts.
  StopCountDown();
  // A copy, since the callback often sets the next one.
  if (const Action callback = TimeOutCallback) callback();
}

void CountDownBase::UpdateWidth() {
  // The length is in bytes, not characters.
  const int length = static_cast<int>(Label()->GetText().size());
  if (std::exchange(lastTextLength_, length) != length && UpdateWidthCallback) UpdateWidthCallback(*Label(), length);
}

void CountDownTimer::UpdateTime(std::int64_t time, bool selfDown, int textLength) {
  time_ = time;
  textCount_ = textLength;
  // Starts before `ShowTime`, so that for a past date `RunOut` stops the ticker again; in the
  // other order it would run out a second time.
  if (selfDown) StartCountDown();
  ShowTime();
}

void CountDownTimer::StartCountDown() {
  if (time_ != 0) StartTicker([this] { ShowTime(); });
}

void CountDownTimer::ShowTime() {
  if (!Label()) return;
  const DateTime now = IsUseUTCTime ? platform::TheClock().UtcNow() : platform::Now();
  const TimeSpan remainder = DateTime::FromBinary(time_) - now;
  if (remainder > TimeSpan()) {
    // Only the time is padded, not the prefix: "0:59" at width 6 gets two leading spaces. The
    // minimum of 1 keeps the default of -1 from reaching `fmt`, which rejects a negative width.
    Label()->SetText(fmt::format("{}{:>{}}", prefixString_, FormatCountDown(remainder), std::max(textCount_, 1)));
  } else {
    Label()->SetText("");
    RunOut();
  }
  UpdateWidth();
}

void CountDownTimerWithTimeSpan::UpdateTime(std::int64_t ticks, bool selfDown) {
  timeSpan_ = TimeSpan::FromTicks(ticks);
  if (selfDown) StartCountDown();
  ShowTime();
}

void CountDownTimerWithTimeSpan::StartCountDown() {
  if (timeSpan_ <= TimeSpan()) return;
  StartTicker([this] {
    // Three seconds show "0:03" at once, then "0:02" and "0:01"; the third tick runs out and
    // leaves "0:01" standing.
    timeSpan_ += TimeSpan::FromSeconds(-1);
    ShowTime();
  });
}

void CountDownTimerWithTimeSpan::ShowTime() {
  if (!Label()) return;
  timeSpan_ > TimeSpan() ? Label()->SetText(FormatCountDown(timeSpan_)) : RunOut();
  UpdateWidth();
}

}  // namespace ZtFramework
