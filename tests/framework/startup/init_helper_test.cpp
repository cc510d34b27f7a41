/*
 * Runs start-up members wave by wave and attaches persistent components to the scene, with one
 * shared text as the record of what ran when. A wave picks its members from the list, starts them
 * by order and returns their tasks, which then proceed side by side over the frames.
 */
#include "framework/startup/init_helper.h"

#include "engine/core/content_files.h"
#include "engine/task/wait.h"
#include "framework/startup/keep_alive.h"
#include "tests/support/engine_fixture.h"

namespace ZtFramework {
namespace {

using Waves = tests::EngineFixture;
using enum InitWave;
using InitHelper::Member;

struct Trace : Singleton<Trace> {
  void Initialize() { text += "singleton "; }

  std::string text;
};

struct Slow {
  Task<> Initialize() {
    Trace::Instance().text += "slow ";
    co_await NextFrame();
    Trace::Instance().text += farewell;
  }

  // Read after the wait, so the object must live until its task has finished.
  std::string farewell = "and then the slow one is done";
};

struct Broken {
  void Initialize() { throw std::runtime_error("meant"); }
};

template <char Letter>
struct Mark : Component {
  void OnCreate() override { Trace::Instance().text += Letter + GetNode().Name() + " "; }
};

TEST_F(Waves, MembersStartByOrderWithoutWaitingForEachOther) {
  // Listed out of order on purpose: within its wave, Slow comes before the Trace of order 10.
  // Trace does not wait for Slow's frame, so its word lands between Slow's two.
  const WaveMember members[] = {Member<Trace>(AfterInitializer, 10), Member<Broken>(Initializer),
                                Member<Slow>(AfterInitializer), Member<Trace>(Initializer)};
  const Task<> wave = WhenAll(InitHelper::GetInitTask(members, AfterInitializer));
  EXPECT_FALSE(wave.IsDone());
  Step();
  EXPECT_TRUE(wave.IsDone());
  // Broken is no coroutine, so its exception leaves GetInitTask directly. The Trace listed after
  // it in this wave never starts, hence a single "singleton" in the text.
  EXPECT_THROW(InitHelper::GetInitTask(members, Initializer), std::runtime_error);
  EXPECT_EQ(Trace::Instance().text, "slow singleton and then the slow one is done");
}

TEST_F(Waves, PersistentComponentsShareNodesAndAreAddedOnce) {
  const KeepAliveMember members[] = {KeepAlive<Mark<'c'>>(1, "MT"), KeepAlive<Mark<'a'>>(0),
                                     KeepAlive<Mark<'b'>>(0, "MT")};
  // The node KeepAliveObj has to exist first, and the failed attempt must not count as having
  // added anything.
  EXPECT_THROW(AddKeepAliveMembers(members), ContentError);
  const Node& root = Scene().AddChild("KeepAliveObj");
  AddKeepAliveMembers(members);
  // The repeated call adds neither components nor nodes.
  AddKeepAliveMembers(members);
  // Lower order goes first and equal orders keep their place in the list. A member without a name
  // sits on the root itself; b and c share the one child MT.
  EXPECT_EQ(Trace::Instance().text, "aKeepAliveObj bMT cMT ");
  EXPECT_EQ(root.ChildCount(), 1);
}

}  // namespace
}  // namespace ZtFramework
