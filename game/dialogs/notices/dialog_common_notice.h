#pragma once

#include <string>
#include <vector>

#include "framework/ui/dialogs/framed_popups.h"
#include "game/prelude.h"

namespace ZtGame {

struct NoticeButton {
  // Names the button in the result, and its label in the string table.
  std::string Key;
  // Runs before the dialog starts to close.
  Action OnTouch;
};

struct CommonPopupData {
  std::string ContentMsg;
  std::string TitleMsg;
  // The keys win over the literal texts.
  std::string TitleLocalKey;
  std::string ContentLocalKey;
  // Literal labels by button key.
  NameMap<std::string> ButtonsMsg;
  // At most two, from left to right.
  std::vector<NoticeButton> Buttons;
  bool HasCloseBtn = true;
  bool BackgroundSupportClose = true;
};

struct CommonNoticeResultData {
  // The key of the button that closed the dialog; empty when it was closed otherwise.
  std::string TouchBtnType;
};

// The general information and confirmation box: a title, a text and up to two buttons.
class DialogCommonNotice : public Popup3Base {
 public:
  using PopupData = CommonPopupData;
  using Result = CommonNoticeResultData;

  void SetPopupData(const IPopupData& data) override;
  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }

 private:
  void ShowButton(Node& place, const NoticeButton& button, const CommonPopupData& notice);
};

// The notice of a new version, which lies above every other dialog.
class UpdateAppDialog : public DialogCommonNotice {
  void OnCreate() override;
};

// A confirmation with one button. It reads `TitleMsg` and `ContentMsg` as keys of the string table.
class DialogQuitApp : public Popup3Base {
 public:
  using PopupData = CommonPopupData;

  void SetPopupData(const IPopupData& data) override;
};

}  // namespace ZtGame
