#pragma once

#include <string_view>

#include "engine/clips/animator.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace ZtGame {

// One cell of the brain-training board, on an instance of "braintileItem".
class BrainTileItem : public Component {
 public:
  // Where it was dealt; a fall does not change it.
  int Rows() const { return rows_; }
  int Colums() const { return colums_; }
  int FillType() const { return fillType_; }
  int IconSort() const { return iconSort_; }

  void InitData(int rows, int colums, Vec2 position);
  void SetFillType(int iconSort, int fillType, std::string_view iconName);
  void SetSelectState(bool isSelect);
  // Falls to that local height; a cell never moves up.
  void MoveToPosition(float y);

 private:
  void OnCreate() override;
  void Play(std::string_view state);

  int rows_ = 0;
  int colums_ = 0;
  int fillType_ = 0;
  int iconSort_ = 0;
  Ref<Node> select_;
  Ref<Animator> animator_;
  Tween tweenerMove_;
};

}  // namespace ZtGame
