/*
 * Runs three small jobs, A, B and C, through ExecuteTaskQueue and reads the course of the run from
 * a string of letters. B's behaviour varies from test to test, while A shows that the queue got
 * going and C shows whether it went on after B. A dot marks each completion report.
 */
#include "framework/util/execute_task_queue.h"

#include "engine/task/wait.h"
#include "tests/support/engine_fixture.h"

namespace ZtFramework {
namespace {

// Decline acts before the start, through CanDoTask, so the job leaves no letter. Interrupt and
// Fail take effect after the job's one frame.
enum class Outcome { Continue, Interrupt, Fail, Decline };

// Takes one frame, and writes its letter in upper case when it starts and in lower case when it finishes.
class Job : public IQueueTask {
 public:
  Job(std::string& trace, char letter, Outcome outcome) : trace_(trace), letter_(letter), outcome_(outcome) {}

  bool CanDoTask() override { return outcome_ != Outcome::Decline; }
  void OnStart() override { trace_ += letter_; }
  void OnFinish() override { trace_ += static_cast<char>(std::tolower(letter_)); }
  Task<EnumQueueTaskActionResult> DoAction(Lifetime) override {
    co_await NextFrame();
    if (outcome_ == Outcome::Fail) throw std::runtime_error("meant");
    co_return outcome_ == Outcome::Interrupt ? EnumQueueTaskActionResult::Interupted
                                             : EnumQueueTaskActionResult::Continue;
  }

 private:
  std::string& trace_;
  char letter_;
  Outcome outcome_;
};

class TaskQueue : public tests::EngineFixture {
 protected:
  // Starts A, B and C on a new queue, which writes "." when it completes.
  void Start(Outcome ofB, Lifetime token = {}) {
    trace_.clear();
    queue_ = std::make_unique<ExecuteTaskQueue>();
    queue_->OnQueueComplete = [this] { trace_ += '.'; };
    for (const char letter : {'A', 'B', 'C'})
      queue_->PushToQueue(std::make_shared<Job>(trace_, letter, letter == 'B' ? ofB : Outcome::Continue));
    queue_->CheckToExecute(std::move(token));
  }

  // Declared before the queue, and so destroyed after it, because the jobs the queue holds keep a
  // reference to this string.
  std::string trace_;
  std::unique_ptr<ExecuteTaskQueue> queue_;
};

TEST_F(TaskQueue, EveryRunEndsOver) {
  // A declined job is skipped and C still runs. An interrupted one finishes but drops C. A failing
  // one gets no finish call, drops C and leaves one logged error. The queue reports completion in
  // each case.
  const std::pair<Outcome, const char*> cases[] = {{Outcome::Continue, "AaBbCc."},
                                                   {Outcome::Decline, "AaCc."},
                                                   {Outcome::Interrupt, "AaBb."},
                                                   {Outcome::Fail, "AaB."}};
  for (const auto& [outcome, trace] : cases) {
    Start(outcome);
    Step(5);
    EXPECT_EQ(trace_, trace);
    EXPECT_EQ(queue_->State(), EnumQueueState::Over);
    EXPECT_EQ(TakeErrors().size(), outcome == Outcome::Fail ? 1u : 0u);
  }
}

TEST_F(TaskQueue, CancellingEndsTheTaskThatTookTheTokenAndDropsTheRest) {
  CancellationSource source;
  Start(Outcome::Continue, source.Token());
  Step();
  source.Cancel();
  Step(5);
  // B had started but gets no finish call, and C never starts. OnQueueComplete runs twice on this
  // path, so a handler must cope with a repeat.
  EXPECT_EQ(trace_, "AaB..");
}

TEST_F(TaskQueue, DestroyingTheQueueEndsTheRunningTask) {
  // B would throw after its frame. Destroying the queue first means that it neither finishes nor
  // reports completion.
  Start(Outcome::Fail);
  Step();
  queue_.reset();
  Step(5);
  EXPECT_EQ(trace_, "AaB");
}

}  // namespace
}  // namespace ZtFramework
