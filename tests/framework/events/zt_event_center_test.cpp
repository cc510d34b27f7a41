/*
 * Exercises an event hub whose listeners are keyed by enumeration value and argument types, and a
 * queue that carries calls to the main thread. Listeners append to one string, so its text records
 * who was called and in what order. Direct posts run at once, while queued posts and calls run
 * during the next Step.
 */
#include "framework/events/zt_event_center.h"

#include <thread>

#include "tests/support/engine_fixture.h"

namespace ZtFramework {
namespace {

// Wave and Wind are both 0, so only the enumeration's type can keep their events apart.
enum class Sea { Wave };
enum class Sky { Wind };

struct Ear : Object {
  void Hear(int value) { heard += std::to_string(value); }
  void Echo(int) { heard += "e"; }

  std::string heard;
};

class Events : public tests::EngineFixture {
 protected:
  static ZtEventCenter& Hub() { return ZtEventCenter::Instance(); }

  Ear ear_;
};

TEST_F(Events, APostReachesOnlyListenersOfItsEnumerationAndShape) {
  Hub().AddListener(Sea::Wave, &ear_, &Ear::Hear);
  Hub().PostEvent(Sky::Wind, 1);
  // An int64_t does not match the int listener and is not converted, and a post without arguments
  // matches nothing. Neither throws.
  Hub().PostEvent(Sea::Wave, int64_t{2});
  Hub().PostEvent(Sea::Wave);
  // The first listener fixes the argument types of an event; a different list is refused while it
  // is registered.
  EXPECT_THROW(Hub().AddListener(Sea::Wave, ear_, [](bool) {}), std::invalid_argument);
  Hub().PostEvent(Sea::Wave, 3);

  // With no listener left, the event can take new argument types.
  Hub().RemoveListeners(ear_);
  Hub().AddListener(Sea::Wave, ear_, [this](std::string_view text, float) { ear_.heard += text; });
  Hub().PostEvent(Sea::Wave, "text", 1.0f);
  Hub().AddListener(Sky::Wind, ear_, [this](const std::any& any) { ear_.heard += std::any_cast<std::string>(any); });
  // A string literal reaches a std::any listener as std::string, not as a pointer.
  Hub().PostEvent(Sky::Wind, "any");
  EXPECT_EQ(ear_.heard, "3textany");
}

TEST_F(Events, RemovingTakesTheLastRegistrationOfThatObjectAndMethod) {
  Ear other;
  for (const auto method : {&Ear::Hear, &Ear::Echo, &Ear::Hear}) Hub().AddListener(Sea::Wave, &ear_, method);
  // Same method but another object, so nothing is removed.
  Hub().RemoveListener(Sea::Wave, &other, &Ear::Echo);
  Hub().RemoveListener(Sea::Wave, &ear_, &Ear::Hear);
  Hub().PostEvent(Sea::Wave, 1);
  // Hear, Echo remain in that order; removing the first Hear instead would give "e1".
  EXPECT_EQ(ear_.heard, "1e");
}

TEST_F(Events, ChangesDuringAPostWaitForTheNextButADestroyedListenerIsNeverCalled) {
  auto doomed = std::make_unique<Object>();
  // The first post works on the listeners it began with: Hear still runs although just removed,
  // and Echo waits. The second post finds Echo in Hear's place. Destruction is the exception and
  // takes effect at once.
  Hub().AddListener(Sea::Wave, {}, [&](int) {
    doomed.reset();
    Hub().RemoveListeners(Sea::Wave, ear_);
    Hub().AddListener(Sea::Wave, &ear_, &Ear::Echo);
  });
  Hub().AddListener(Sea::Wave, *doomed, [](int) { ADD_FAILURE(); });
  Hub().AddListener(Sea::Wave, &ear_, &Ear::Hear);
  Hub().PostEvent(Sea::Wave, 1);
  Hub().PostEvent(Sea::Wave, 2);
  EXPECT_EQ(ear_.heard, "1e");
}

TEST_F(Events, AFailingListenerEndsItsPostButNotTheQueue) {
  Hub().AddListener(Sea::Wave, &ear_, &Ear::Hear);
  Hub().AddListener(Sea::Wave, {}, [](int) { throw std::runtime_error("meant"); });
  Hub().AddListener(Sea::Wave, &ear_, &Ear::Echo);
  // The exception reaches the caller, and Echo, registered after the thrower, is skipped.
  EXPECT_THROW(Hub().PostEvent(Sea::Wave, 1), std::runtime_error);
  for (int value = 2; value <= 3; ++value) Hub().PostEventAsync(Sea::Wave, value);
  EXPECT_EQ(ear_.heard, "1");
  Step();
  // Both queued posts fail at the same listener, yet the failure of 2 does not hold back 3.
  EXPECT_EQ(ear_.heard, "123");
}

TEST_F(Events, CallsFromAnotherThreadRunInOrderAndThoseTheyAddWaitAFrame) {
  const std::shared_ptr<CallQueue> queue = MainThreadCall::Queue();
  std::jthread([&] {
    // Runs first but only queues its own call, so 9 comes a frame after 1, 2 and 3.
    queue->AddCall([this] { MainThreadCall::SafeCallback(&Ear::Hear, &ear_, 9); });
    // The join that follows ensures that everything is queued before Step and that no other thread
    // touches ear_ while it runs.
    for (int value = 1; value <= 3; ++value) queue->AddCall([this, value] { ear_.Hear(value); });
  }).join();
  Step();
  EXPECT_EQ(ear_.heard, "123");
  Step();
  EXPECT_EQ(ear_.heard, "1239");
}

}  // namespace
}  // namespace ZtFramework
