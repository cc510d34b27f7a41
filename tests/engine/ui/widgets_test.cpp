/*
 * Builds small widget trees from markup, lets frames pass, and checks layout, list scrolling and
 * input through what ends up on screen or reaches a listener. Layouts and lists do their work
 * during a frame, so a Step comes between a change and its check. Expected screen positions are
 * measured from the centre at (360, 640), with y pointing up.
 */
#include "engine/templates/templates.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_input.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temporary_content.h"

namespace engine {
namespace {

class WidgetsTest : public tests::EngineFixture {
 protected:
  // Lists and dropdowns look the row up by the name TestRow, so it has to exist before a test
  // builds its tree.
  WidgetsTest() { content_.Write("templates/TestRow.xml", R"(<node><Button/><text name="Label"/></node>)"); }

  tests::TemporaryContent content_;
};

struct ThousandRows : Object, IListSource {
  int GetNumberOfCells() override { return 1000; }
  float GetCellViewSize(int) override { return 100; }
  // The list asks for a cell by index and may hand out one used before, so the tag is set anew on
  // each request.
  Node& GetCellView(ListView& list, int index) override {
    Node& cell = list.TakeCell("TestRow");
    cell.SetTag(std::to_string(index));
    return cell;
  }
};

TEST_F(WidgetsTest, NestedLayoutsSettleInOneFrameAndSkipInactiveChildren) {
  Node& column = InstantiateText(R"(<node><VerticalLayout spacing="10" fitWidth="true" fitHeight="true"/>
    <node name="row"><HorizontalLayout spacing="20" fitWidth="true" fitHeight="true"/>
      <node name="a" size="40 30"/><node name="b" size="60 50"/>
    </node>
    <node name="foot" size="10"/>
  </node>)",
                                 Scene());
  Step();
  // The row is 40 + 20 + 60 = 120 wide and 50 high; the column adds a gap of 10 and the foot's 10,
  // which makes 70. Node b ends at the right edge, 360 + 60, so its centre is at x = 390; the
  // row's centre is at 640 + 35 - 25 = 650.
  EXPECT_EQ(column.Size(), Vec2(120, 70));
  EXPECT_EQ(column.At("row/b").ScreenPosition(), Vec2(390, 650));

  column.At("row/a").SetActive(false);
  Step();
  // The gap beside the inactive child goes too, leaving b's 60.
  EXPECT_EQ(column.Size(), Vec2(60, 70));
  // A settled layout must write nothing, or the world would change in each idle frame.
  const auto settled = World::Instance().Revision();
  Step();
  EXPECT_EQ(World::Instance().Revision(), settled);
}

TEST_F(WidgetsTest, AListKeepsOnlyTheCellsInView) {
  auto& list = InstantiateText(R"(<node size="200 300"><ListView/></node>)", Scene()).Require<ListView>();
  ThousandRows rows;
  list.SetSource(rows);
  EXPECT_EQ(list.CellCount(), 0);
  Step();
  // A view of 300 holds three cells of 100, indices 0 to 2.
  EXPECT_EQ(list.LastVisibleIndex(), 2);

  list.JumpTo(500, 0.5f);
  StepSeconds(0.6f);
  EXPECT_EQ(list.FirstVisibleIndex(), 500);
  EXPECT_EQ(list.CellAt(500)->Tag(), "500");
  // Cell 500 lies at the top of the view, whose upper edge is 640 + 150 = 790.
  EXPECT_EQ(list.CellAt(500)->ScreenRect(), (Rect{{260, 690}, {460, 790}}));
  // Each row has one button, so this counts the cells: three in view and at most one more, even
  // after a jump across 500 rows.
  EXPECT_LE(list.GetNode().GetAllInChildren<Button>().size(), 4u);
}

TEST_F(WidgetsTest, TypingAndChoosingReachTheListeners) {
  Node& form = InstantiateText(R"(<node>
    <image name="field" size="200 60" pos="0 200"><TextInput label="Label"/><text name="Label"/></image>
    <image name="choice" size="200 60"><Dropdown label="Label" list="List" row="TestRow" options="x, y, z"/>
      <text name="Label"/><node name="List" size="200 180" pos="0 -120"><ListView/></node>
    </image>
  </node>)",
                               Scene());
  std::string heard;
  form.At<TextInput>("field").onEndEdit.Connect(form, [&](const std::string& text) { heard += text; });
  form.At<Dropdown>("choice").onValueChanged.Connect(form, [&](int index) { heard += std::to_string(index); });

  Click(form.At("field"));
  Input::Instance().onText.Emit("abé");
  // Backspace removes the whole last character, though é takes two bytes in UTF-8.
  Input::Instance().onKey.Emit(Key::Backspace);
  // Clicking elsewhere ends the edit and reports the text; the same click opens the list.
  Click(form.At("choice"));
  // The middle of the list falls on the second of three options, index 1.
  Click(form.At("choice/List"));
  EXPECT_EQ(heard, "ab1");
  EXPECT_EQ(form.At<Text>("choice/Label").GetText(), "y");
}

}  // namespace
}  // namespace engine
