#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "game/prelude.h"

namespace ZtGame {

// A reel of multipliers that rolls upward and comes to rest on a chosen one. Its node is the mask; the children are
// labels of one height that hang by their top edge from the mask's bottom.
class LoopScrollAnimation : public Component {
 public:
  // The speed at the start, in design units a second.
  float float_setSpeed = 250;

  // Lays out "x<min>" to "x<max>" and starts to roll, or halts a reel that is rolling.
  void PlayAni(int min, int max, int objValue);
  // Rolls on until the chosen value stands in the middle, and then runs `onEnd`.
  void StopAni(Action onEnd);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Roll(float distance);
  void ShowNextValue(Text& label);
  void SlowDown();

  std::vector<Ref<Text>> loopList;
  float maskHeight = 0;
  float objHeight = 0;
  float float_speed = 0;
  int int_startValue = 0;
  int int_maxValue = 0;
  int int_currentValue = 0;  // what the next label to wrap will show
  int int_objValue = 0;
  bool bool_play = false;
  bool bool_stop = false;       // a stop is asked for
  bool bool_startStop = false;  // it is slowing down
  Ref<Node> tra_obj;            // the label that it will rest on
  Action endAction;
};

}  // namespace ZtGame
