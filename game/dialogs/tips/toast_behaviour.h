#pragma once

#include "game/dialogs/tips/text_tips.h"

namespace ZtGame {

// Turns the two tip events, whose payload is (key, start height, end height), into toasts.
class ToastBehaviour : public Component {
 public:
  void ShowTip(const std::string& text, float startY, float moveY) { textTipAnimation_->Open(text, startY, moveY); }
  void ShowWorldSpaceTip(const std::string& text, Vec2 startPos, float moveY) {
    textTipAnimation_->OpenWithWorldSpacePosition(text, startPos, moveY);
  }
  void HideTip() { GetNode().SetActive(false); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Ref<TextTipAnimation> textTipAnimation_;
};

}  // namespace ZtGame
