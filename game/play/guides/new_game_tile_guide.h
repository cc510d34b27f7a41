#pragma once

#include "framework/ui/dialogs/popup_base.h"
#include "game/data/ids/ranges.h"
#include "game/prelude.h"

namespace ZtGame {

struct NewGameTilePopData {
  // A kind of `EnumTileType`.
  Range RangeData;
};

// Introduces a kind of special tile. Any touch closes it after the first second.
class NewGameTileGuide : public Popup4Base {
 public:
  using PopupData = NewGameTilePopData;

  void SetPopupData(const IPopupData& data) override;
  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }
  void OnClick();
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;
  void ShowKind(const Range& kind);
  void PopIn();

  bool isClick = false;
};

}  // namespace ZtGame
