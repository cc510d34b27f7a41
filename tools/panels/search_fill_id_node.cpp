/*
 * Narrows a list of fill ids by typed prefix and reports the chosen one. Ending an edit filters
 * the library, refills the dropdown and reports its current entry; changing the dropdown reports
 * again. The library must be set before the first frame, when it is copied into the results.
 */
#include "tools/panels/search_fill_id_node.h"

#include <algorithm>
#include <set>

#include "engine/draw/image.h"
#include "game/data/config/fill_config.h"
#include "game/data/config/table_rows.h"

namespace ZtGame {

void SearchFillIdNode::OnFirstFrame() {
  Init();
  Choices().onValueChanged.Connect(this, [this](int) { ReportChoice(); });
  Field().onEndEdit.Connect(this, [this](const std::string&) {
    Filter();
    ShowResult();
    ReportChoice();
  });
}

void SearchFillIdNode::OnFrame() {
  if (Field().IsEditing() && !Placeholder().IsEnabled()) ShowInputField();
}

void SearchFillIdNode::Init() {
  ResultList.insert(ResultList.end(), LibraryList.begin(), LibraryList.end());
  SetPlaceholder("请输入fillId...");
}

void SearchFillIdNode::SetPlaceholder(std::string_view text) { Placeholder().SetText(text); }

// Hiding makes the image transparent and leaves the node active, so OnFrame can show the field
// again once editing starts.
void SearchFillIdNode::SetInputFieldShown(bool shown) {
  const Node& field = Field().GetNode();
  field.Require<Image>().SetColor(Color::Hex(0xFFFFFF, shown ? 1 : 0));
  field.At<Text>("Text").SetEnabled(shown);
  Placeholder().SetEnabled(shown);
}

// "12" keeps "12" and "120" but drops "312". An empty field keeps the whole library.
void SearchFillIdNode::Filter() {
  ResultList.clear();
  std::ranges::copy_if(LibraryList, std::back_inserter(ResultList),
                       [this](const std::string& id) { return id.starts_with(Field().Value()); });
}

void SearchFillIdNode::ShowResult() {
  Choices().SetOptions(ResultList);
  ResultList.empty() ? Choices().Hide() : Choices().Show();
}

void SearchFillIdNode::ReportChoice() {
  const Dropdown& choices = Choices();
  // The bounds test also covers an empty dropdown, for which nothing is reported.
  if (OnSelectItem && choices.Value() < std::ssize(choices.Options())) OnSelectItem(choices.Options()[choices.Value()]);
}

std::vector<std::string> CurveFillIds() {
  std::set<int> seen;
  std::vector<std::string> ids;
  for (const CurveLineInfoConfig& row : TableRows<CurveLineInfoConfig>("diff_curve_line")) {
    // The set spots repeats while the vector keeps table order: rows 7, 3, 7 give "7", "3".
    if (seen.insert(row.FillId).second) ids.push_back(std::to_string(row.FillId));
  }
  return ids;
}

}  // namespace ZtGame
