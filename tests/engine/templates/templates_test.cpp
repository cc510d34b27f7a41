/*
 * Builds node trees from XML templates and scenes and checks parameters, overrides, error messages
 * and scene changes. The fixture registers the Counter component and writes a few templates and
 * scenes as temporary content, among them a template that includes itself and a scene with an
 * unknown component. Counter makes the order of construction visible: its total depends on the
 * step it has when it is created. Mistakes have to name the file and line and must leave no nodes
 * behind.
 */
#include "engine/templates/templates.h"

#include <gmock/gmock.h>

#include "engine/draw/image.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temporary_content.h"

namespace engine {
namespace {

class Counter : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("step", step);
    fields("lamp", lamp);
    fields.Method("Count", [this] { total += step; });
  }

  int step = 1;
  int total = 0;
  Ref<Image> lamp;

 private:
  // Computed from step, so the total tells whether the fields were filled in before creation.
  void OnCreate() override { total = step * 100; }
};

class TemplatesTest : public tests::EngineFixture {
 protected:
  TemplatesTest() {
    // Has to come before the templates are used, as they name the component by its class.
    ComponentRegistry::Instance().Add<Counter>();
    content_.Write("templates/TestFrame.xml", R"(<node size="200 100">
      <param name="step" default="2"/>
      <Counter step="$step" lamp="Box/Lamp"/>
      <node name="Box"><image name="Lamp" size="80" color="#FF0000"><Button onClick="Count"/></image></node>
      <node name="Spare"/>
    </node>)");
    content_.Write("templates/TestLoop.xml", R"(<node use="TestLoop"/>)");
    content_.Write("scenes/TestGood.xml", R"(<node><node name="Inside" use="TestFrame"/></node>)");
    content_.Write("scenes/TestBad.xml", R"(<node><Nonsense/></node>)");
  }

  tests::TemporaryContent content_;
};

TEST_F(TemplatesTest, InclusionTakesParametersAndOverrides) {
  // The name is matched without regard to case. Child elements with a path address nodes inside
  // the template: an existing one is changed or removed, and Extra is added.
  Node& node = InstantiateText(R"(<node use="testframe" step="5" pos="10 20">
    <image name="Box/Lamp" alpha="0.5"/>
    <node name="Box/Extra" index="0"/>
    <node name="Spare" remove="true"/>
  </node>)",
                               Scene());
  const Counter& counter = node.Require<Counter>();
  // The colour comes from the template and the alpha from the override, so an override leaves the
  // other attributes as they were.
  EXPECT_EQ(counter.lamp->GetColor(), Color::Hex(0xFF0000, 0.5f));
  // The centre is (360 + 10, 640 + 20), with 100 and 50 to either side.
  EXPECT_EQ(node.ScreenRect(), (Rect{{270, 610}, {470, 710}}));
  EXPECT_EQ(node.At("Box").Child(0).Name(), "Extra");
  EXPECT_EQ(node.Find("Spare"), nullptr);

  Click(counter.lamp->GetNode());
  // Creation with the passed step gives 500, and one click adds 5. With the default of 2 it would
  // have been 202.
  EXPECT_EQ(counter.total, 505);
}

TEST_F(TemplatesTest, MistakesNameTheirPlaceAndLeaveNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"<node>\n<node pos='a b'/></node>", "text:2: pos: expected a number"},
      {"<node>\n\n<Counter stride='1'/></node>", "text:3: stride: Counter has no such field"},
      {"<node><Counter lamp='Nowhere'/></node>", "text:1: lamp: node"},
      {"<node use='TestFrame' step='many'/>", "TestFrame.xml:3: step: expected a whole number"},
      {"<node use='TestLoop'/>", "includes itself"},
      {"<node colour='red'/>", "text:1: colour: no such attribute"},
      {"<node>\n<image></node>", "text:2: "},
  };
  for (const auto& [xml, message] : cases) {
    const char* text = xml;
    EXPECT_THAT([&] { InstantiateText(text, Scene()); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
  }
  // Nodes already built before a mistake was found are removed at the end of the frame, so the
  // count is taken after a step.
  Step();
  EXPECT_EQ(Scene().ChildCount(), 0);
}

TEST_F(TemplatesTest, ASceneReplacesTheOldOneUnlessItIsFaulty) {
  LoadScene("TestGood").Forget();
  Step();
  const Ref<Node> first = World::Instance().FindActive("TestGood/Inside");
  ASSERT_TRUE(first);

  // The load fails while the old scene stays in place, so the reference to its node must still
  // hold.
  const Task<> bad = LoadScene("TestBad");
  Step();
  EXPECT_THROW(bad.Result(), ContentError);
  EXPECT_TRUE(first);

  LoadScene("TestGood").Forget();
  Step();
  // Loading the same scene again builds new nodes, so the old reference is empty and just one
  // scene is left below the root.
  EXPECT_FALSE(first);
  EXPECT_EQ(World::Instance().Root().ChildCount(), 1);
}

}  // namespace
}  // namespace engine
