/*
 * Checks that the driver's commands press, read and wait as they should and that they fail with a
 * useful reason. Each test builds one small screen on which a shield lies over a button. With the
 * shield destroyed the taps get through; with it in place they are refused.
 */
#include <gmock/gmock.h>

#include "engine/templates/templates.h"
#include "engine/ui/button.h"
#include "tests/driver/commands.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using namespace engine;

// The scenarios are only worth something if the driver fails when it should.
class DriverTest : public EngineFixture {
 protected:
  DriverTest() {
    // The shield comes after the button and fills the screen, so it lies on top and catches the
    // taps. The escaped bracket in the label gives the markup "Go<br>on".
    Node& screen = InstantiateText(R"(
        <node anchor="stretch">
          <node name="Play" size="200 100" pos="0 400"><Button/><text name="Label" text="Go&lt;br>on"/></node>
          <image name="Shield" anchor="stretch" catches="true"/>
        </node>)",
                                   Scene());
    screen.At<Button>("Play").onClick.Connect({}, [this] { ++clicks; });
    shield = screen.At("Shield");
  }

  // Empty when the command succeeds.
  std::string FailureOf(std::string_view line) {
    // Other exceptions than a driver failure pass through and fail the test.
    try {
      commands_.Run(line);
      return {};
    } catch (const DriverFailure& failure) {
      return failure.what();
    }
  }

  int clicks = 0;
  Ref<Node> shield;

 private:
  // Declared before the commands, which are made from it.
  Driver driver_{{}};
  Commands commands_ = AllCommands(driver_);
};

TEST_F(DriverTest, TapsThroughTheHitTest) {
  shield->Destroy();
  // Four presses give three clicks: 240 and 1040 lie 400 to either side of 640, and the button is
  // at one of them. The other press meets nothing, which is no failure. The line break in the
  // label reads as a space.
  for (const char* line : {"tap Play", "tap Play/Label", "click 360 240", "click 360 1040", "expect Play Go on"}) {
    EXPECT_EQ(FailureOf(line), "") << line;
  }
  EXPECT_EQ(clicks, 3);
}

TEST_F(DriverTest, SaysWhyACommandFails) {
  // The shield still stands here, so no press may reach the button. The second row shows that part
  // of a name does not match.
  for (const auto& [line, reason] : std::vector<std::pair<std::string, std::string>>{
           {"tap Play", "Shield would take the tap"},
           {"tap lay", "there is no active node"},
           {"await Nothing", "still missing"},
           {"await-gone Play", "still there"},
           {"expect Play Stop", "reads \"Go<br>on\""},
           {"expect-sound pop", "not played"},
           {"monkey 500", "nothing has taken a tap"},
           {"click 1", "expected \"click X Y\""},
           {"wait soon", "not a number"},
           {"dance", "unknown command"},
       }) {
    EXPECT_THAT(FailureOf(line), testing::HasSubstr(reason));
  }
  EXPECT_EQ(clicks, 0);

  // A logged error fails the next command, even a wait that would succeed otherwise.
  Log::Error("broken");
  EXPECT_THAT(FailureOf("wait 1"), testing::HasSubstr("broken"));
  TakeErrors();
}

}  // namespace
}  // namespace tests
