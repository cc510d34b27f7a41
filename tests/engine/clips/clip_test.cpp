/*
 * Plays clips written as XML on a small node tree and compares its pose, the methods called and
 * the tasks finished with values worked out by hand. The fixture builds one figure with a rest
 * pose that is not neutral, and Add puts either kind of player on it. Track values are laid over
 * that pose: positions are added to it and scales multiplied with it. The numbers rest on frames
 * of a sixtieth of a second.
 */
#include "engine/clips/animator.h"
#include "engine/clips/skeleton.h"
#include "engine/scene/fields.h"
#include "engine/templates/templates.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

// The events stand in reverse order of time, so playing them in order cannot come from the order
// in the file. The node Fin does not exist in the test's tree, which its track allows by being
// optional.
constexpr char kClips[] = R"(<clips>
  <clip name="jump" ease="Linear" next="idle">
    <track y="0:0 0.5:60" scale="0:1 0.5:2"/>
    <track node="Spark" active="0:false 0.25:true"/>
    <track node="Fin" rotation="0:9" optional="true"/>
    <event time="0.5" name="Land"/>
    <event time="0" name="Leap"/>
  </clip>
  <clip name="idle" loop="true" ease="Linear"><track x="0:0 0.5:30"/></clip>
</clips>)";

struct Jumper : Component {
  void Describe(Fields& fields) override {
    fields.Method("Leap", [this] { trace += "leap "; });
    fields.Method("Land", [this] { trace += "land "; });
  }
  std::string trace;
};

class ClipTest : public tests::EngineFixture {
 protected:
  // Sets the rest pose before the player is added. The negative x scale shows whether a track
  // multiplies the scale or replaces it, and Spark starts inactive so that its track has something
  // to change.
  template <class Player>
  Player& Add() {
    node.SetAnchoredPosition({100, 200});
    node.SetScale({-0.5f, 0.5f});
    node.AddChild("Spark").SetActive(false);
    auto& player = node.Add<Player>();
    player.AddClips(clips);
    return player;
  }

  ClipSet clips = ParseClips("test.xml", kClips);
  Node& node = Scene().AddChild("Figure");
};

TEST_F(ClipTest, AStatePlaysFromTheRestPoseCallsMethodsAndHandsOver) {
  // The component sits on the scene, the figure's parent, so the clip's events have to find their
  // methods above the animator's own node.
  const auto& jumper = Scene().Add<Jumper>();
  auto& animator = Add<Animator>();
  animator.Play("jump");
  const Task<> finished = animator.Finished();
  Step(18);
  // After 18 frames, 0.3 s of the 0.5 s clip are over, a share of 0.6: y is 200 + 36, and the x
  // scale is -0.5 times 1.6.
  EXPECT_NEAR(node.AnchoredPosition().y, 236, 1e-3f);
  EXPECT_NEAR(node.Scale().x, -0.8f, 1e-3f);
  EXPECT_NEAR(animator.NormalizedTime(), 0.6f, 1e-3f);
  EXPECT_TRUE(node.At("Spark").IsActiveSelf());
  EXPECT_FALSE(finished.IsDone());

  // Frame 31 lies past the clip's end at 0.5 s, so the next clip has taken over. What idle does
  // not animate, such as the scale and Spark, is back in its rest state.
  Step(13);
  EXPECT_EQ(jumper.trace, "leap land ");
  EXPECT_EQ(animator.CurrentClip(), "idle");
  EXPECT_TRUE(finished.IsDone());
  EXPECT_EQ(node.Scale(), Vec2(-0.5f, 0.5f));
  EXPECT_FALSE(node.At("Spark").IsActiveSelf());

  // A position set from outside while a clip plays becomes the new base. Stop takes the clip's
  // offset off again and leaves exactly this value.
  node.SetAnchoredPosition({-40, 0});
  Step(100);
  animator.Stop();
  EXPECT_EQ(node.AnchoredPosition(), Vec2(-40, 0));
  EXPECT_THROW(animator.Play("fly"), ContentError);
}

TEST_F(ClipTest, ASkeletonLoopsAsToldAndAListenerMayChangeItsAnimation) {
  auto& skeleton = Add<Skeleton>();
  std::string trace;
  int rounds = 0;
  skeleton.onEvent.Connect(node, [&](const std::string& name) { trace += name + " "; });
  skeleton.onEnd.Connect(node, [&](const std::string& name) { trace += "end:" + name; });
  skeleton.onComplete.Connect(node, [&](const std::string&) {
    // Changes the animation from within the callback that reports the end of a round, which the
    // skeleton must survive.
    if (++rounds == 2) skeleton.SetAnimation("idle", false);
  });
  skeleton.speed = 2;
  skeleton.SetAnimation("jump", true);
  StepSeconds(2);
  // Two rounds of jump take 0.25 s each at double speed, then idle replaces it and jump is
  // reported as ended. Idle completes once, which makes the third round, and reports no end.
  EXPECT_EQ(trace, "Leap Land Leap Land end:jump");
  EXPECT_EQ(rounds, 3);
  // The loop argument outweighs the clip's own attribute: idle stops after one pass and holds its
  // last pose, 100 + 30.
  EXPECT_EQ(node.AnchoredPosition(), Vec2(130, 200));
}

TEST_F(ClipTest, TheDefaultStateStartsOverAtEachActivationAndThenRests) {
  Node& icon = InstantiateText(R"(<node scale="2"><Animator play="pop_in"/></node>)", Scene());
  for (int round = 0; round < 2; ++round) {
    Step();
    EXPECT_LT(icon.Scale().x, 1);
    StepSeconds(1);
    EXPECT_EQ(icon.Scale().x, 2);
    const auto revision = World::Instance().Revision();
    Step();
    // An unchanged revision shows that a finished animator no longer touches the world.
    EXPECT_EQ(World::Instance().Revision(), revision);
    // Switching off and on again must restart the clip, which the small scale at the start of the
    // second round proves.
    icon.SetActive(false);
    icon.SetActive(true);
  }
}

TEST_F(ClipTest, MistakesNameTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<clip name="a"><track z="0:1"/></clip>)", "bad.xml:2: z"},
      {R"(<clip name="a"><track x="1:1 0:2"/></clip>)", "bad.xml:2: x"},
      {R"(<clip name="a"><track x="0:1:Wobbly"/></clip>)", "bad.xml:2: x"},
      {R"(<clip name="a" next="b"/>)", "bad.xml:2: next"},
      {R"(<clip name="a" lop="true"/>)", "bad.xml:2: lop"},
      {R"(<clip name="a"/><clip name="a"/>)", "bad.xml:2: name"},
  };
  for (const auto& [clip, place] : cases) {
    try {
      ParseClips("bad.xml", std::string("<clips>\n") + clip + "</clips>");
      ADD_FAILURE() << clip;
    } catch (const ContentError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with(place)) << error.what();
    }
  }
}

}  // namespace
}  // namespace engine
