/*
 * Implements the handles that set up tweens and sequences, and the player that advances them in
 * each tween phase. The player owns the timelines, while a handle holds a weak pointer and goes
 * through Live, so setters on an ended tween do nothing. Insert hands a tween over to a sequence:
 * it marks the timeline as nested, and the player drops it at its next step. Timers are timelines
 * without a target, tied to an owner instead.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/timeline.h"

namespace engine {
namespace {

// Owns the tweens that are not part of a sequence and plays them in the order they were made.
class TweenPlayer : public Singleton<TweenPlayer>, public Object {
 public:
  TweenPlayer() { World::Instance().On(Phase::Tweens).Connect(this, &TweenPlayer::Step); }

  std::shared_ptr<Timeline> Add(Lifetime target, float seconds) {
    const auto& timeline = timelines_.emplace_back(std::make_shared<Timeline>());
    timeline->target = std::move(target);
    timeline->duration = std::max(seconds, 0.0f);
    return timeline;
  }

  std::vector<Tween> Of(const Lifetime& target) const {
    std::vector<Tween> found;
    for (const auto& timeline : timelines_) {
      // Timers have no target, so a search without one must not find them all.
      const bool matches = !target.IsEndless() && timeline->target == target;
      if (matches && !timeline->nested && timeline->IsLive()) found.emplace_back(timeline);
    }
    return found;
  }

 private:
  // Goes by index, since callbacks may add tweens and move the vector's storage; the timelines
  // themselves stay where they are.
  void Step() {
    // Tweens that callbacks start belong to the next frame.
    for (std::size_t i = 0, count = timelines_.size(); i < count; ++i) Advance(*timelines_[i]);
    // A tween killed while someone waits for it stays in the list until Advance has answered,
    // which may be a step later.
    std::erase_if(timelines_, [](const auto& timeline) {
      const bool awaited = timeline->ended && !timeline->ended->IsDone();
      return timeline->nested || (!timeline->IsLive() && !awaited);
    });
  }

  static void Advance(Timeline& timeline) {
    // A callback may have put it into a sequence earlier in this step.
    if (timeline.nested) return;
    try {
      if (!timeline.paused) timeline.PlayTo(timeline.position + Time::Delta(timeline.timeMode));
    } catch (...) {
      // Only the tween that threw is ended; the others play on.
      timeline.status = Timeline::Status::Killed;
      Log::Exception("[Tween] step", std::current_exception());
    }
    // Not at the kill itself, which often comes from the teardown of the very object that waits.
    if (timeline.ended && !timeline.IsLive()) timeline.ended->SetResult(false);
  }

  std::vector<std::shared_ptr<Timeline>> timelines_;
};

std::vector<Tween> TweensOf(const Lifetime& target) {
  const TweenPlayer* player = TweenPlayer::Existing();
  return player ? player->Of(target) : std::vector<Tween>();
}

Tween StartTimer(Lifetime owner, float seconds, TimeMode mode) {
  return Tween(TweenPlayer::Instance().Add({}, seconds)).TieTo(std::move(owner)).SetTimeMode(mode);
}

}  // namespace

// Answers a strong pointer, which keeps the timeline alive during a call, or null once it has
// ended or its target or owner is gone.
std::shared_ptr<Timeline> Tween::Live() const {
  auto timeline = timeline_.lock();
  return timeline && timeline->IsLive() ? timeline : nullptr;
}

template <class T>
Tween Tween::With(T Timeline::* field, T value) const {
  if (const auto timeline = Live()) (*timeline).*field = std::move(value);
  return *this;
}

Tween Tween::SetEase(Ease ease) const { return With(&Timeline::easing, {ease}); }
Tween Tween::SetEase(Curve curve) const { return With(&Timeline::easing, {std::move(curve)}); }
Tween Tween::SetDelay(float seconds) const { return With(&Timeline::delay, seconds); }
Tween Tween::SetLoops(int count, LoopMode mode) const {
  return With(&Timeline::loops, count).With(&Timeline::loopMode, mode);
}
Tween Tween::SetRelative() const { return With(&Timeline::relative, true); }
Tween Tween::SetTimeMode(TimeMode mode) const { return With(&Timeline::timeMode, mode); }
Tween Tween::TieTo(Lifetime owner) const { return With(&Timeline::owner, std::move(owner)); }
Tween Tween::OnStart(Action action) const { return With(&Timeline::onStart, std::move(action)); }
Tween Tween::OnUpdate(Action action) const { return With(&Timeline::onUpdate, std::move(action)); }
Tween Tween::OnLoop(Action action) const { return With(&Timeline::onLoop, std::move(action)); }
Tween Tween::OnComplete(Action action) const { return With(&Timeline::onComplete, std::move(action)); }
void Tween::Pause() const { With(&Timeline::paused, true); }
void Tween::Resume() const { With(&Timeline::paused, false); }
void Tween::Kill() const { With(&Timeline::status, Timeline::Status::Killed); }

bool Tween::IsPlaying() const {
  const auto timeline = Live();
  return timeline && !timeline->paused;
}

float Tween::Elapsed() const {
  const auto timeline = Live();
  // The position includes the delay: at 1.5 with a delay of 0.5, 1 second has been played.
  return timeline ? std::max(0.0f, static_cast<float>(timeline->position) - timeline->delay) : 0;
}

void Tween::Complete() const {
  const auto timeline = Live();
  if (!timeline) return;
  // From one of its own callbacks it cannot be played a second time over.
  timeline->IsEndless() || timeline->playing ? Kill() : timeline->PlayTo(timeline->Length());
}

Task<bool> Tween::Ended() const {
  const auto timeline = Live();
  if (!timeline) {
    const auto last = timeline_.lock();
    const CompletionSource<bool> over;
    over.SetResult(last && last->status == Timeline::Status::Completed);
    return over.GetTask();
  }
  // Made on demand and shared by all who wait. Its presence also tells the player to keep the
  // timeline until it is answered.
  if (!timeline->ended) timeline->ended.emplace();
  return timeline->ended->GetTask();
}

Task<> Tween::AsTask() const { co_await Ended(); }

Sequence::Sequence(Lifetime target) : Tween(TweenPlayer::Instance().Add(std::move(target), 0)) {
  // The default OutQuad would bend the time of the whole sequence, on top of the easing of its
  // parts.
  SetEase(Ease::Linear);
}

float Sequence::Length() const {
  const auto sequence = Live();
  return sequence ? sequence->duration : 0;
}

// The present end becomes the start that later Joins share. After parts of 1 and 0.5 seconds are
// appended, a joined one of 2 seconds also starts at 1, and the next append at 3.
Sequence Sequence::Append(const Tween& tween) const {
  With(&Timeline::lastAppendedAt, Length());
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto sequence = Live();
  return Insert(sequence ? sequence->lastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
  const auto sequence = Live();
  const auto part = tween.Live();
  if (!sequence || !part) {
    // Without a live sequence the tween would otherwise play by itself.
    tween.Kill();
    return *this;
  }
  part->nested = true;
  // The part's length is read only here, so a delay or loops set later would not lengthen the
  // sequence.
  sequence->duration = std::max(sequence->duration, at + part->Length());
  auto& parts = sequence->parts;
  // Parts stay sorted by start, equal ones in the order they were added; Timeline::Pose relies on
  // this.
  parts.insert(std::ranges::upper_bound(parts, at, {}, &Timeline::Part::start), {at, part});
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const { return Append(DelayedCall({}, seconds, nullptr)); }
Sequence Sequence::AppendCall(Action action) const { return Append(DelayedCall({}, 0, std::move(action))); }
Sequence Sequence::InsertCall(float at, Action action) const {
  return Insert(at, DelayedCall({}, 0, std::move(action)));
}

Tween DelayedCall(Lifetime owner, float seconds, Action action, TimeMode mode) {
  return StartTimer(std::move(owner), seconds, mode).OnComplete(std::move(action));
}

Tween RepeatedCall(Lifetime owner, float period, Action action, TimeMode mode) {
  // Each loop is one period, so a first step of 0.25 seconds with a period of 0.1 calls the action
  // twice.
  return StartTimer(std::move(owner), period, mode).SetLoops(kForever).OnLoop(std::move(action));
}

void KillTweens(const Lifetime& target) {
  for (const Tween& tween : TweensOf(target)) tween.Kill();
}

// The handles are collected first, so callbacks may start or kill tweens meanwhile.
void CompleteTweens(const Lifetime& target) {
  for (const Tween& tween : TweensOf(target)) tween.Complete();
}

bool IsTweening(const Lifetime& target) { return !TweensOf(target).empty(); }

Tween StartTween(Lifetime target, float seconds, std::function<TweenStep(bool)> begin) {
  const auto timeline = TweenPlayer::Instance().Add(std::move(target), seconds);
  timeline->begin = std::move(begin);
  return Tween(timeline);
}

Tween TweenValue(Lifetime target, float from, float to, float seconds, std::function<void(float)> set) {
  return TweenProperty(std::move(target), [from] { return from; }, std::move(set), to, seconds);
}

Tween TweenCount(Lifetime target, int from, int to, float seconds, std::function<void(int)> set) {
  // A double holds every int exactly, which a float does not. From 0 to 10, progress 0.25 gives
  // 2.5, which rounds to 3.
  const double span = static_cast<double>(to) - from;
  return TweenValue(std::move(target), 0, 1, seconds,
                    [=](float t) { set(static_cast<int>(std::llround(from + span * t))); });
}

}  // namespace engine
