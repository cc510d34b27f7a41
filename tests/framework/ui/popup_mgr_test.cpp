/*
 * Opens, covers, closes and cleans up dialogs through PopupMgr, and checks their stacking order
 * and the sequence of their life-cycle hooks. Dialogs of the Traced template write each hook into
 * a string owned by the fixture, so one comparison covers both which hooks ran and in what order.
 * Time is stepped by hand, which lets a test act in the middle of an opening or closing animation.
 */
#include "framework/ui/dialogs/popup_mgr.h"

#include "framework/ui/dialogs/framed_popups.h"
#include "framework/ui/module.h"
#include "tests/support/framework_fixture.h"

namespace ZtFramework {
namespace {

struct Probe {
  std::string* trace = nullptr;
};

template <class Base>
struct Traced : Base {
  using PopupData = Probe;
  struct Result {
    int answer = 0;
  };

  // The hooks write through this pointer, so it has to be set before they run. A missing trace
  // throws, which gives the tests a dialog that fails while it is being opened.
  void SetPopupData(const IPopupData& data) override {
    trace = data.As<Probe>().trace;
    if (!trace) throw std::invalid_argument("no trace");
  }
  Task<IDialogResult> WaitOpen() override { return this->WaitUntilGone(); }
  void OnOpenStart(bool reOpen) override { *trace += this->Name + (reOpen ? ":restart " : ":start "); }
  void OnOpenEnd(bool) override { *trace += this->Name + ":end "; }
  void OnDestroyed(Action) override { *trace += this->Name + ":destroyed "; }

  // The result is set before closing, so that whoever waits for the dialog finds it once the
  // dialog has gone.
  void Answer(int answer) {
    this->SetResult(Result{answer});
    this->Close();
  }
  int Order() const { return this->canvas_->SortingOrder(); }
  Node& Content() const { return *this->content_; }

  std::string* trace = nullptr;
};

using Pop = Traced<Popup1Base>;

class PopupMgrTest : public tests::FrameworkFixture {
 protected:
  PopupMgrTest() {
    RegisterUiComponents();
    // Gives the template used when Open is called without one. The sliding dialog is not
    // registered here and names its template itself.
    Manager().AddDialogs<Pop>("DialogFrame");
  }

  static PopupMgr& Manager() { return PopupMgr::Instance(); }
  Pop* Open(std::string name, PopupGrade grade = PopupGrade::One) {
    return Manager().Open<Pop>({&trace}, grade, std::move(name));
  }

  std::string trace;
};

TEST_F(PopupMgrTest, DialogsStackCoverAndComeBack) {
  const Ref<Pop> a = Open("a");
  StepSeconds(0.3f);
  const Ref<Pop> b = Open("b");
  // A name that is already open in the grade is refused with null, even while that dialog is
  // covered.
  EXPECT_EQ(Open("a"), nullptr);
  EXPECT_EQ(a->Order(), 101);
  EXPECT_EQ(b->Order(), 102);
  EXPECT_FALSE(a->Content().IsActiveSelf());

  Click({10, 10});
  // The click beside b closes it before its opening has ended: a is shown again at once, and b
  // still gets its end hook.
  EXPECT_EQ(trace, "a:start a:end b:start a:restart b:end ");
  // A second close while b is already leaving must add nothing; the trace below has one restart
  // and one destroyed.
  b->OnCloseClick();
  StepSeconds(0.3f);
  EXPECT_FALSE(b);
  EXPECT_EQ(trace, "a:start a:end b:start a:restart b:end b:destroyed a:end ");

  Click(a->Content());
  // Names and order are kept per grade: the same name is free in grade two, where numbering starts
  // at 201, and the dialog there does not hide a.
  EXPECT_EQ(Open("a", PopupGrade::Two)->Order(), 201);
  EXPECT_TRUE(a->Content().IsActiveSelf());
}

TEST_F(PopupMgrTest, ACoveredDialogThatClosesLeavesTheTopAlone) {
  Pop* a = Open("a");
  Pop* b = Open("b");
  Pop* c = Open("c");
  a->Close();
  b->Close();
  EXPECT_EQ(Manager().Top(PopupGrade::One), c);
  EXPECT_EQ(trace.find("restart"), std::string::npos);
  // With a and b gone, an order taken from the count of open dialogs would be 102, below the 103
  // of c.
  EXPECT_GT(Open("d")->Order(), c->Order());
}

TEST_F(PopupMgrTest, AFailedOpenLeavesTheTopShowing) {
  Pop* a = Open("a");
  EXPECT_THROW(Manager().Open<Pop>({&trace}, "NoSuchTemplate", "", PopupGrade::One), ContentError);
  EXPECT_THROW(Manager().Open<Pop>({}), std::invalid_argument);
  Step();
  EXPECT_TRUE(a->Content().IsActiveSelf());
  EXPECT_EQ(Manager().GetNode().ChildCount(), 1);
  // Neither failure may leave a node or use up a place, so the next dialog gets 102.
  EXPECT_EQ(Open("b")->Order(), 102);
}

TEST_F(PopupMgrTest, AWaitEndsWithTheResultHoweverTheDialogGoes) {
  const auto answered = Manager().WaitOpen<Pop>({&trace});
  // The second wait meets a dialog of the same name, so it is done at once with a null result.
  EXPECT_FALSE(Manager().WaitOpen<Pop>({&trace}).Result());
  static_cast<Pop*>(Manager().Top(PopupGrade::One))->Answer(7);
  // The answer is held back until the closing has finished.
  EXPECT_FALSE(answered.IsDone());
  StepSeconds(0.1f);
  EXPECT_EQ(answered.Result()->answer, 7);

  const auto cleaned = Manager().WaitOpen<Pop>({&trace});
  trace.clear();
  Manager().CleanPopUps();
  EXPECT_EQ(Open("next")->Order(), 101);
  StepSeconds(1);
  // Cleaning up still ends the wait, with a default result instead of null. The trace shows that
  // the cleaned dialog gets no further hooks, not even destroyed.
  EXPECT_EQ(cleaned.Result()->answer, 0);
  EXPECT_EQ(trace, "next:start next:end ");
}

TEST_F(PopupMgrTest, ASlidingDialogDropsInAndLeavesDownwards) {
  const Ref<Traced<Popup2Base>> dialog =
      Manager().Open<Traced<Popup2Base>>({&trace}, "DialogFrame", "s", PopupGrade::One);
  EXPECT_EQ(dialog->Content().LocalPosition().y, 1200);
  Step(9);
  EXPECT_NEAR(dialog->Content().LocalPosition().y, 15, 0.1f);
  Step(15);
  Click(dialog->Content().At("CloseButton"));
  Step(15);
  // It came from 1200 above and leaves to 1200 below; its removal follows within the next few
  // frames.
  EXPECT_EQ(dialog->Content().LocalPosition().y, -1200);
  Step(4);
  EXPECT_EQ(trace, "s:start s:end s:destroyed ");
}

}  // namespace
}  // namespace ZtFramework
