#pragma once

#include <string>
#include <vector>

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"

namespace engine {

// A button that shows one of its options in `label` and, when clicked, offers them all in `list`.
// A row of the list is the template `row`: a button with a text in it.
class Dropdown : public Button, public IListSource {
 public:
  Signal<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  // Also selects the first, without telling the listeners.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  void SetValue(int index);
  void Show();
  void Hide() { list_->GetNode().SetActive(false); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  int GetNumberOfCells() override { return static_cast<int>(options_.size()); }
  float GetCellViewSize(int) override { return GetNode().Size().y; }
  Node& GetCellView(ListView& list, int index) override;
  void ShowValue();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> label_;
  Ref<ListView> list_;
  std::string row_;
};

}  // namespace engine
