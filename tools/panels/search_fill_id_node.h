#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"
#include "game/prelude.h"

namespace ZtGame {

// A search box for fill ids: its child "Dropdown" offers those that start with what was typed into "InputField".
class SearchFillIdNode : public Component {
 public:
  void SetLibraryList(std::vector<std::string> ids) { LibraryList = std::move(ids); }
  void SetPlaceholder(std::string_view text);
  void ShowInputField() { SetInputFieldShown(true); }
  void HideInputField() { SetInputFieldShown(false); }
  void Filter();
  // Offers the results, in an open list unless there are none.
  void ShowResult();

  std::vector<std::string> LibraryList;
  std::vector<std::string> ResultList;
  std::function<void(const std::string&)> OnSelectItem;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Init();
  void SetInputFieldShown(bool shown);
  void ReportChoice();

  Dropdown& Choices() const { return GetNode().At<Dropdown>("Dropdown"); }
  TextInput& Field() const { return GetNode().At<TextInput>("InputField"); }
  Text& Placeholder() const { return GetNode().At<Text>("InputField/Placeholder"); }
};

// The fill ids of the curve table, in the order of their first rows.
std::vector<std::string> CurveFillIds();

}  // namespace ZtGame
