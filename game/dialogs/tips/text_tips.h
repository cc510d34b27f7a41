#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/data/ids/enums.h"
#include "game/prelude.h"

namespace ZtGame {

// The toast: its node pops up, drifts, holds and fades. A new toast replaces the one on the screen.
class TextTipAnimation : public Component {
 public:
  // `text` is a key of the string table; the heights are local.
  void Open(std::string_view text, float startY, float moveY);
  void Open(float startY, float moveY);
  void OpenWithWorldSpacePosition(std::string_view text, Vec2 startPos, float moveY);

 private:
  void OnCreate() override;
  void Play(float moveY);

  Ref<Text> text_;
  Tween sequence_;
};

// Shows its node for a second, fades it and destroys it.
class TextTipFadeAnimation : public Component {
 public:
  void Open();
};

struct TextTipWithArrowData {
  // The side of the bubble that carries the arrow.
  EnumDirection Direction = EnumDirection::Left;
  // What the arrow points at.
  Vec2 WorldPos{0};
  // A ready text; it wins over the key.
  std::string ShowMsg;
  std::string ShowMsgKey;
};

// Shows speech bubbles on the animation layer, which fade and go by themselves.
class TextTipWithArrowDirection : public Component {
 public:
  static void SetData(const TextTipWithArrowData& data);
};

}  // namespace ZtGame
