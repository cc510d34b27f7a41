/*
 * Runs coroutines on stepped frames and checks how they finish, fail and are cancelled. The small
 * coroutines above the tests write to a journal or a flag, which shows how far each one got. A
 * task ends early when its owner goes, its token is cancelled, its source is dropped or the engine
 * shuts down, and that cancellation passes on to whoever awaits it. Journals and flags are passed
 * as pointers and must outlive the task.
 */
#include "engine/core/scope_exit.h"
#include "engine/task/streams.h"
#include "engine/task/wait.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using TaskTest = tests::EngineFixture;

// The owner is not read in the body; passing it ties the coroutine to that lifetime. The guard
// writes its note however the coroutine ends, so a journal with unwound but without resumed means
// that it was cut off at the delay.
Task<int> AnswerAfter([[maybe_unused]] Lifetime owner, float seconds, std::string* journal) {
  const ScopeExit unwind([journal] { *journal += "unwound "; });
  co_await Delay(seconds);
  *journal += "resumed ";
  co_return 42;
}

Task<> Await(Task<int> task, std::string* journal) {
  co_await task;
  *journal += "continued ";
}

Task<> FailAfter(float seconds) {
  co_await Delay(seconds);
  throw std::runtime_error("broken");
}

Task<> CancelOwnSource([[maybe_unused]] Lifetime token, CancellationSource* source, bool* resumed) {
  // Cancelling does not interrupt the running code. The coroutine goes on to its next wait and
  // ends there, so the flag is never set.
  source->Cancel();
  co_await NextFrame();
  *resumed = true;
}

TEST_F(TaskTest, ADelayLastsItsFramesAndFollowsTheTimeScale) {
  const Task<> scaled = Delay(0.1f);
  const Task<> real = DelayRealTime(0.1f);
  // Set after both delays have begun, so it also shows that a running delay follows a change of
  // scale.
  Time::SetScale(0.5f);
  // 0.1 s is six frames in real time, and twelve at half speed.
  Step(5);
  EXPECT_FALSE(real.IsDone());
  Step();
  EXPECT_TRUE(real.IsDone());
  EXPECT_FALSE(scaled.IsDone());
  Step(6);
  EXPECT_TRUE(scaled.IsDone());
}

TEST_F(TaskTest, LosingTheOwnerUnwindsTheCoroutineAndCancelsItsWaiters) {
  std::string journal;
  Node& owner = Scene().AddChild("owner");
  const Task<int> answer = AnswerAfter(owner, 1, &journal);
  const Task<> waiter = Await(answer, &journal);
  // Turns cancellation into a result: true here, where an awaiting coroutine would be cancelled as
  // well.
  const Task<bool> swallower = SuppressCancellation(answer);
  owner.Destroy();
  Step();
  EXPECT_EQ(journal, "unwound ");
  EXPECT_TRUE(waiter.IsCancelled());
  EXPECT_TRUE(swallower.Result());
}

TEST_F(TaskTest, ACoroutineThatEndsItsOwnTokenStopsAtItsNextWait) {
  CancellationSource source;
  bool resumed = false;
  const Task<> task = CancelOwnSource(source.Token(), &source, &resumed);
  Step(2);
  EXPECT_TRUE(task.IsCancelled());
  EXPECT_FALSE(resumed);
}

TEST_F(TaskTest, AnErrorReachesTheWaiterOrElseTheLog) {
  const Task<> all = WhenAll({FailAfter(0.1f), Delay(0.5f)});
  StepSeconds(0.2f);
  // The first task has failed by now, but WhenAll waits for the other one before it passes the
  // error on.
  EXPECT_FALSE(all.IsDone());
  StepSeconds(0.3f);
  EXPECT_THROW(all.Result(), std::runtime_error);
  // An error that has reached a waiter is not logged as well. The forgotten task below has no
  // waiter, so its error goes to the log.
  EXPECT_TRUE(TakeErrors().empty());

  FailAfter(0.1f).Forget();
  StepSeconds(0.1f);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"task: broken"});
}

TEST_F(TaskTest, ACompletionSourceResumesOnceAndCancelsWhenDropped) {
  std::string journal;
  std::optional<CompletionSource<int>> source(std::in_place);
  const Task<int> result = source->GetTask();
  Await(result, &journal).Forget();
  source->SetResult(1);
  source->SetResult(2);
  // No frame has been stepped, so the waiter ran inside the first SetResult. The second one
  // changes nothing.
  EXPECT_EQ(journal, "continued ");
  EXPECT_EQ(result.Result(), 1);

  const Task<> orphan = Await(source.emplace().GetTask(), &journal);
  // Destroying the source without a result cancels its task, which would otherwise leave the
  // waiter hanging.
  source.reset();
  Step();
  EXPECT_TRUE(orphan.IsCancelled());
}

TEST_F(TaskTest, QuittingUnwindsCoroutinesWithoutAnOwner) {
  std::string journal;
  // An empty lifetime means no node can end it, so the shutdown has to.
  AnswerAfter({}, 100, &journal).Forget();
  ShutDownEngine();
  EXPECT_EQ(journal, "unwound ");
}

TEST_F(TaskTest, StreamsSampleAndWatchUntilTheirOwnerIsGone) {
  Node& owner = Scene().AddChild("owner");
  int ticks = 0;
  std::vector<int> seen;
  EveryPeriod(owner, 0.5f, [&] { ++ticks; });
  Watch(owner, [&] { return ticks; }, [&](int value) { seen.push_back(value); });
  StepSeconds(1.2f);
  owner.Destroy();
  StepSeconds(2);
  // Watch reports the first value, 0, and then each change. Ticks at 0.5 and 1 s give 1 and 2, and
  // the two seconds after the owner's end add none.
  EXPECT_EQ(seen, (std::vector{0, 1, 2}));
}

}  // namespace
}  // namespace engine
