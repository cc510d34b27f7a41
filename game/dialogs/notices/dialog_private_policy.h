#pragma once

#include "framework/ui/dialogs/framed_popups.h"
#include "game/prelude.h"

namespace ZtGame {

struct PopupWithCallBack {
  engine::Action Action;
};

// The privacy notice of the first start. Its only way out is the accept button, which destroys it; the splash makes
// it outside the dialog manager and waits for that.
class DialogPrivatePolicy : public Popup3Base {
 public:
  // Runs on acceptance.
  Action OnAction;

  DialogPrivatePolicy() { SetSupportClose(false); }

  void SetPopupData(const IPopupData& data) override;

 private:
  void OnCreate() override;
  void Accept();
};

}  // namespace ZtGame
