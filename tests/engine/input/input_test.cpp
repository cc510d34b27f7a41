/*
 * Sends presses, moves and releases through the input queue and checks which buttons answer. Build
 * makes a node tree from XML and connects the buttons in it, so that clicks_ collects the names of
 * those clicked, in order. Most checks therefore compare one short string at the end of a test.
 * Queued events take effect when a frame is stepped.
 */
#include "engine/input/input.h"

#include "engine/draw/canvas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/draw_order.h"
#include "engine/templates/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

constexpr Vec2 kCentre{360, 640};

class InputTest : public tests::EngineFixture {
 protected:
  Node& Build(std::string_view xml) {
    Node& node = InstantiateText(xml, Scene());
    for (Button* button : node.GetAllInChildren<Button>()) {
      button->onClick.Connect(node, [this, button] { clicks_ += button->GetNode().Name(); });
    }
    return node;
  }

  std::string clicks_;
};

TEST_F(InputTest, WhatIsDrawnLastIsHitFirst) {
  Node& node = Build(R"(<node>
    <image name="a" size="100" color="#FF0000"><Button/><Canvas order="1"/></image>
    <image name="b" size="100" color="#00FF00"><Button/></image>
    <image name="decoration" size="100" color="#0000FF"/>
  </node>)");
  DrawList list;
  DrawOrder::Instance().Draw(list);
  // The last vertex is red, so a was drawn last: its canvas order lifts it above the later
  // siblings.
  EXPECT_EQ(list.vertices.back().color[0], 255);
  EXPECT_EQ(list.batches.size(), 1u);
  Click(kCentre);

  node.At<Canvas>("a").SetOverrideSorting(false);
  // Without its own sorting, a falls back to its place in the tree, and b lies above it. The
  // decoration is higher still but does not catch the pointer.
  Click(kCentre);

  node.At("b").Add<CanvasGroup>().blocksRaycasts = false;
  Click(kCentre);
  EXPECT_EQ(clicks_, "aba");
}

TEST_F(InputTest, AMaskClipsThePointerAndAnInvisibleShieldBlocksIt) {
  Node& node = Build(R"(<node>
    <node size="50"><RectMask/><node name="a" size="200"><Button/></node></node>
    <image name="shield" size="200" alpha="0" catches="true" active="false"/>
  </node>)");
  // The button reaches 100 units from the centre but the mask just 25, so a point 40 to the right
  // is on the button and still misses.
  Click(kCentre + Vec2{40, 0});
  EXPECT_EQ(clicks_, "");
  Click(kCentre);
  // The shield has no alpha and is still hit, because it is marked as catching.
  node.At("shield").SetActive(true);
  Click(kCentre);
  EXPECT_EQ(clicks_, "a");
}

TEST_F(InputTest, TapsWithinOneFrameAllCountAndSlidingOffDoesNot) {
  Build(
      R"(<node><node name="a" size="100"><Button/></node><node name="b" size="100" pos="200 0"><Button/></node></node>)");
  Input& input = Input::Instance();
  const Vec2 other = kCentre + Vec2{200, 0};
  for (const auto& [down, up] : {std::pair(kCentre, kCentre), {other, other}, {kCentre, other}, {other, other}}) {
    input.PushDown(down);
    input.PushUp(up);
  }
  Step();
  // Four taps are handled in one frame. The third goes down on a and up on b, so it counts for
  // neither.
  EXPECT_EQ(clicks_, "abb");
}

TEST_F(InputTest, DraggingAViewScrollsItAndSparesTheButtonUnderTheFinger) {
  Node& node = Build(R"(<node size="300"><ScrollView/>
    <node name="Content" size="300 1000"><node name="a" anchor="stretch"><Button/></node></node>
  </node>)");
  Input& input = Input::Instance();
  input.PushDown(kCentre);
  input.PushMove(kCentre + Vec2{0, 100});
  Step();
  // The drag of 100 has moved the content by as much, and the press no longer belongs to the
  // button.
  EXPECT_FLOAT_EQ(node.Require<ScrollView>().Offset(), 100);
  input.PushUp(kCentre + Vec2{0, 100});
  StepSeconds(5);
  EXPECT_EQ(clicks_, "");
  // The view glides on after the release until the content ends: 1000 high in a window of 300
  // leaves 700 to scroll.
  EXPECT_FLOAT_EQ(node.Require<ScrollView>().Offset(), 700);
}

}  // namespace
}  // namespace engine
