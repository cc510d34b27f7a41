/*
 * Covers the life of nodes and components: the order of hooks, delayed destruction, references,
 * rectangles, reparenting and cloning. Probe writes its node's name and the hook into a shared
 * journal, and TakeJournal returns the text and empties it, so a test sees what happened since it
 * last looked. Destruction is requested first and carried out at the end of a frame, which is why
 * many checks come after a step.
 */
#include "engine/scene/component_singleton.h"
#include "engine/scene/fields.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using NodeTest = tests::EngineFixture;

struct Journal : Singleton<Journal> {
  std::string text;
};

std::string TakeJournal() { return std::exchange(Journal::Instance().text, {}); }

class Probe : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("number", number);
    fields("friend", friendNode);
  }

  int number = 0;
  Ref<Node> friendNode;

 private:
  // Goes through the journal singleton, not through a member, so the notes outlive the probe that
  // wrote them.
  void Note(std::string_view hook) { Journal::Instance().text += GetNode().Name() + ":" + std::string(hook) + " "; }
  void OnCreate() override { Note("create"); }
  void OnActivate() override { Note("on"); }
  void OnDeactivate() override { Note("off"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnQuit() override { Note("quit"); }
  void OnTeardown() override { Note("teardown"); }
};

class Only : public ComponentSingleton<Only> {};

TEST_F(NodeTest, HooksFollowActivityAndDestructionWaitsForTheFrameEnd) {
  Node& parent = Scene().AddChild("p");
  parent.SetActive(false);
  const Ref<Probe> probe = parent.AddChild("a").Add<Probe>();
  Step();
  // Under an inactive parent a component is created but not activated, and it gets no frames.
  EXPECT_EQ(TakeJournal(), "a:create ");

  parent.SetActive(true);
  Step();
  EXPECT_EQ(TakeJournal(), "a:on a:first a:frame ");

  parent.Destroy();
  // Destroy only marks the node. The probe still runs one more frame before it is switched off and
  // torn down, and after that the reference is empty and throws when used.
  EXPECT_TRUE(probe);
  Step();
  EXPECT_EQ(TakeJournal(), "a:frame a:off a:teardown ");
  EXPECT_FALSE(probe);
  EXPECT_THROW(*probe, std::logic_error);
}

TEST_F(NodeTest, AParentAndItsChildMayBeDestroyedInOneFrame) {
  Node& parent = Scene().AddChild("p");
  Node& child = parent.AddChild("c");
  // Three requests overlap here: a component, its node's parent and the node itself. None of them
  // may be carried out twice.
  child.Add<Probe>().DestroyComponent();
  parent.Destroy();
  child.Destroy();
  Step();
  EXPECT_EQ(Scene().ChildCount(), 0);
}

TEST_F(NodeTest, QuitTearsTheSceneDownBeforeThePersistentNodes) {
  Node& kept = Scene().AddChild("kept");
  kept.Add<Probe>();
  World::Instance().KeepAcrossScenes(kept);
  Scene().AddChild("scene").Add<Probe>();
  // Drops the notes on creation and activation, so that the next ones come from Quit alone.
  TakeJournal();
  World::Instance().Quit();
  // All quit hooks run before anything is switched off, so a component may still use the others in
  // its own.
  EXPECT_EQ(TakeJournal(), "scene:quit kept:quit scene:off scene:teardown kept:off kept:teardown ");
  // After quitting, the singleton refuses to be made anew, since nothing would tear it down again.
  EXPECT_THROW(Only::Instance(), std::logic_error);
}

TEST_F(NodeTest, AComponentSingletonAdoptsAnInstanceAndIsRemadeAfterIt) {
  Only& placed = Scene().AddChild("placed").Add<Only>();
  EXPECT_EQ(&Only::Instance(), &placed);
  placed.GetNode().Destroy();
  Step();
  EXPECT_EQ(Only::Existing(), nullptr);
  // With no instance left, asking for one creates a node named after the class.
  EXPECT_EQ(Only::Instance().GetNode().Name(), "Only");
}

TEST_F(NodeTest, RectanglesFollowTheirParentAlsoWhileInactive) {
  Node& bar = Scene().AddChild("bar");
  bar.SetActive(false);
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetOffsets({10, -100}, {-10, 0});
  Node& corner = bar.AddChild("corner");
  corner.SetAnchors({1, 0}, {1, 0});
  // Anchored along the top edge of the 720 by 1280 screen: x runs from 10 to 720 - 10, y from 1280
  // - 100 to 1280.
  EXPECT_EQ(bar.ScreenRect(), (Rect{{10, 1180}, {710, 1280}}));
  EXPECT_EQ(corner.ScreenPosition(), Vec2(710, 1180));

  bar.SetScale(0.5f);
  // Scaling works around the bar's centre (360, 1230), so the corner's distance of (350, -50)
  // shrinks to (175, -25).
  EXPECT_EQ(corner.ScreenPosition(), Vec2(535, 1205));
  corner.SetWorldPosition({1, -1});
  // One world unit is 128 screen points, counted from the screen's centre: 360 + 128 and 640 -
  // 128.
  EXPECT_EQ(corner.ScreenPosition(), Vec2(488, 512));
}

TEST_F(NodeTest, ReparentingKeepsThePlaceOnScreen) {
  Node& turned = Scene().AddChild("turned");
  turned.SetPlacement({.anchoredPosition{100, 50}, .scale{2, 2}, .rotation{0, 0, 90}});
  Node& node = Scene().AddChild("node");
  node.SetAnchoredPosition({-30, 20});
  // A point beside the origin, so the check covers rotation and scale as well as position.
  const Vec2 tip = node.LocalToScreen({10, 0});
  node.SetParent(turned);
  EXPECT_LT(glm::distance(node.LocalToScreen({10, 0}), tip), 0.01f);
  // The node is now a child of turned, so this would close a loop in the tree.
  EXPECT_THROW(turned.SetParent(node), std::logic_error);
}

TEST_F(NodeTest, AClonePointsIntoItselfAndKeepsOutsideReferences) {
  Node& original = Scene().AddChild("original");
  Node& inner = original.AddChild("inner");
  original.Add<Probe>().friendNode = inner;
  inner.Add<Probe>().friendNode = Scene();
  inner.Require<Probe>().number = 7;

  Node& copy = original.Clone(Scene());
  // The reference pointed to a node inside the original and has to lead to its counterpart in the
  // copy, while the scene lies outside and stays as it is.
  EXPECT_EQ(copy.Require<Probe>().friendNode.Get(), copy.Find("inner"));
  EXPECT_EQ(copy.At<Probe>("inner").friendNode.Get(), &Scene());
  EXPECT_EQ(copy.At<Probe>("inner").number, 7);
}

}  // namespace
}  // namespace engine
