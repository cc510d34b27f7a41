/*
 * Drives tweens, timers and sequences frame by frame on one node and compares its pose with values
 * worked out by hand. A frame lasts a sixtieth of a second, so Step(6) covers 0.1 s. Callbacks
 * made by Note append a letter to a trace, whose final text shows which of them ran, how often and
 * in what order.
 */
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class TweenTest : public tests::EngineFixture {
 protected:
  Action Note(char mark) {
    return [this, mark] { trace += mark; };
  }

  Node& node = Scene().AddChild("Node");
  std::string trace;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutJumps) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    for (int n = 0; n < 1000; ++n) {
      ASSERT_NEAR(Evaluate(ease, n / 1000.0f), Evaluate(ease, (n + 1) / 1000.0f), 0.05f) << i << " at " << n;
    }
  }
  // 1 - (1 - 0.5)^3 = 0.875.
  EXPECT_FLOAT_EQ(Evaluate(ParseValue<Ease>("OutCubic"), 0.5f), 0.875f);
  EXPECT_EQ(ParseValue<Ease>("InOutBounce"), Ease::InOutBounce);
}

TEST(EaseTest, ACurveMeetsItsKeysAndNeverPassesItsPeak) {
  const auto curve = ParseValue<Curve>("0:0 0.6:1.2 1:1");
  EXPECT_FLOAT_EQ(curve.Evaluate(0.6f), 1.2f);
  // Past the last key, at time 1, the curve holds that key's value.
  EXPECT_EQ(curve.Evaluate(2), 1);
  for (int n = 0; n < 100; ++n) EXPECT_LE(curve.Evaluate(n / 100.0f), 1.2001f);
  // Keys must come in rising order of time, and each needs both a time and a value.
  EXPECT_THROW(ParseValue<Curve>("1:0 0:1"), ContentError);
  EXPECT_THROW(ParseValue<Curve>("0 1"), ContentError);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
  const Tween tween = TweenScale(node, 0.3f, 0.1f).SetDelay(0.1f).OnComplete(Note('c'));
  Step(3);
  // This falls within the delay, so the tween must start from 1.3. After nine frames it is halfway
  // through its 0.1 s, where the default ease has covered 0.75 of the way: 1.3 - 0.75 * 1.0 =
  // 0.55.
  node.SetScale(1.3f);
  Step(6);
  EXPECT_NEAR(node.Scale().x, 0.55f, 1e-3f);
  Step(3);
  EXPECT_EQ(node.Scale(), Vec2{0.3f});
  EXPECT_FALSE(tween.IsActive());
  // Completing a finished tween must not run its callback again.
  tween.Complete();
  EXPECT_EQ(trace, "c");
}

TEST_F(TweenTest, KillStopsAndCompleteJumpsToTheEnd) {
  TweenMoveX(node, Space::Local, 60, 1).SetEase(Ease::Linear).OnComplete(Note('a'));
  DelayedCall(node, 1, Note('d'));
  Step(30);
  // Killing leaves the node halfway, at 30, and runs no completion callback. The delayed call has
  // the same owner but is spared, so d still arrives after its full second.
  KillTweens(node);
  Step(30);
  EXPECT_NEAR(node.LocalPosition().x, 30, 1e-3f);
  TweenMoveX(node, Space::Local, 5, 1).SetRelative().OnComplete(Note('b'));
  CompleteTweens(node);
  EXPECT_NEAR(node.LocalPosition().x, 35, 1e-3f);
  EXPECT_EQ(trace, "db");
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderInEveryLoop) {
  // One loop lasts 0.4 s, or 24 frames: i at 0.05, both joined tweens from 0, r and then a at 0.2,
  // the second scale from 0.2 to 0.3, then the interval. Frame 15 is 0.25 s, halfway from 2 to 4.
  // At frame 24 the second loop begins from the original scale of 1, and c waits for the last
  // loop.
  Sequence(node)
      .Append(TweenScale(node, 2, 0.1f))
      .Join(TweenRotate(node, 90, 0.2f).OnComplete(Note('r')))
      .AppendCall(Note('a'))
      .Append(TweenScale(node, 4, 0.1f).SetEase(Ease::Linear))
      .AppendInterval(0.1f)
      .InsertCall(0.05f, Note('i'))
      .SetLoops(2)
      .OnComplete(Note('c'));
  Step(15);
  EXPECT_NEAR(node.Scale().x, 3, 1e-3f);
  Step(9);
  EXPECT_NEAR(node.Scale().x, 1, 1e-3f);
  Step(24);
  EXPECT_EQ(node.Scale().x, 4);
  EXPECT_EQ(trace, "irairac");
}

TEST_F(TweenTest, AYoyoReturnsToItsStart) {
  TweenScale(node, 1.1f, 0.25f).SetLoops(4, LoopMode::Yoyo);
  // One pass takes 12 frames, so the first check meets the turning point. The way back plays the
  // parts in reverse, and an even number of loops ends on the exact start value.
  Sequence(node).Append(TweenRotate(node, 10, 0.1f)).Append(TweenRotate(node, 30, 0.1f)).SetLoops(2, LoopMode::Yoyo);
  Step(12);
  EXPECT_NEAR(node.Rotation().z, 30, 1e-3f);
  Step(48);
  EXPECT_EQ(node.Scale().x, 1);
  EXPECT_EQ(node.Rotation().z, 0);
}

TEST_F(TweenTest, TimersFollowTheirClockAndTheirOwner) {
  Time::SetScale(0);
  DelayedCall(node, 0.1f, Note('s'));
  // With no delay the call runs even while the scaled clock stands still.
  DelayedCall(node, 0, Note('z'));
  // Real time ignores the scale: two calls in the first 12 frames, none while paused, one in the
  // next 6. Destroying the node ends the repetition and also the waiting s.
  const Tween repeated = RepeatedCall(node, 0.1f, Note('r'), TimeMode::Real);
  Step(12);
  repeated.Pause();
  Step(12);
  repeated.Resume();
  Step(6);
  node.Destroy();
  Time::SetScale(1);
  Step(30);
  EXPECT_EQ(trace, "zrrr");
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
  Tween sequence;
  // The callback captures the variable by reference because the handle is assigned only after the
  // sequence is built.
  sequence = Sequence(node).AppendCall([&] { sequence.Kill(); }).AppendCall(Note('x'));
  DelayedCall(node, 0, [] { throw std::runtime_error("boom"); });
  // Starting many tweens and destroying their owner inside a callback must not disturb the timers
  // still to run; the last one has no owner and still fires.
  DelayedCall(node, 0, [&] {
    for (int i = 0; i < 100; ++i) TweenScale(node, 2, 1).OnComplete(Note('x'));
    node.Destroy();
  });
  DelayedCall({}, 0, Note('a'));
  StepSeconds(2);
  EXPECT_EQ(trace, "a");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TweenTest, AWaitEndsWithTheTweenAndTellsHow) {
  const auto wait = [](Tween tween) -> Task<bool> { co_return co_await tween; };
  const Task<bool> completed = wait(TweenScale(node, 2, 0.1f));
  const Task<bool> orphaned = wait(TweenRotate(node, 90, 5));
  // A tween without a node ends at once instead of after 9 s, so the joint wait is over as soon as
  // the fade is.
  const Task<> all = WhenAll({TweenAlpha(node, 0, 0.1f).AsTask(), TweenScale(Ref<Node>(), 2, 9).AsTask()});
  Step(6);
  EXPECT_TRUE(completed.Result());
  EXPECT_TRUE(all.IsDone());
  node.Destroy();
  Step(2);
  EXPECT_FALSE(orphaned.Result());
}

TEST_F(TweenTest, PathsKeepAnEvenSpeedAndShakesLeaveNoTrace) {
  // The path is 10 + 50 = 60 long, so half the time covers 30: 10 across and 20 up. Equal time for
  // each leg would leave y at 0.
  TweenPath(node, Space::Local, {{10, 0}, {10, 50}}, 1, PathShape::Straight).SetEase(Ease::Linear);
  Step(30);
  EXPECT_NEAR(node.LocalPosition().y, 20, 1e-2f);
  CompleteTweens(node);
  TweenPath(node, Space::Local, {{10, 50}, {90, 90}, {0, 0}}, 1).Complete();
  EXPECT_EQ(node.LocalPosition(), Vec2{0});

  TweenShake(node, {10, 0}, 0.3f);
  // The shake adds its offset to the running move. After 34 frames both have ended, and only the
  // move's 40 remains.
  TweenMoveBy(node, Space::Anchored, {0, 40}, 0.5f);
  Step(4);
  EXPECT_GT(node.AnchoredPosition().x, 3);
  Step(30);
  EXPECT_NEAR(glm::distance(node.AnchoredPosition(), Vec2{0, 40}), 0, 1e-3f);
}

}  // namespace
}  // namespace engine
