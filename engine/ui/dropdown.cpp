/*
 * Lets the user pick one of several strings: a click toggles the list, the list asks this class
 * for its rows, and a click on a row closes the list and selects that row's index. Both label_ and
 * list_ must be set before OnCreate, which uses them.
 */
#include "engine/ui/dropdown.h"

#include <utility>

#include "engine/scene/fields.h"

namespace engine {

void Dropdown::OnCreate() {
  Button::OnCreate();
  onClick.Connect(this, [this] { list_->GetNode().IsActiveSelf() ? Hide() : Show(); });
  list_->SetSource(*this);
  Hide();
  ShowValue();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  value_ = 0;
  list_->Reload();
  ShowValue();
}

void Dropdown::SetValue(int index) {
  // The exchange comes last, so an index out of range leaves value_ alone.
  if (index < 0 || index >= GetNumberOfCells() || std::exchange(value_, index) == index) return;
  ShowValue();
  onValueChanged.Emit(index);
}

void Dropdown::Show() {
  list_->GetNode().SetActive(true);
  list_->JumpTo(value_);
}

Node& Dropdown::GetCellView(ListView& list, int index) {
  Node& row = list.TakeCell(row_);
  Ref<Text>(row.GetInChildren<Text>())->SetText(options_[index]);
  Signal<>& click = row.Require<Button>().onClick;
  // A reused row still has the listener for its former index.
  click.Clear();
  click.Connect(this, [this, index] {
    Hide();
    SetValue(index);
  });
  return row;
}

void Dropdown::ShowValue() { label_->SetText(options_.empty() ? "" : options_[value_]); }

void Dropdown::Describe(Fields& fields) {
  Button::Describe(fields);
  fields("options", options_);
  fields("label", label_);
  fields("list", list_);
  fields("row", row_);
}

}  // namespace engine
