/*
 * Rolls a column of labels upward in a loop, giving each label that leaves at the top the next
 * value and putting it back below. PlayAni lays the labels out and OnFrame moves them. StopAni
 * just raises a flag: OnFrame waits until the chosen value is the next to be handed out, Roll then
 * keeps the label that receives it as tra_obj, and SlowDown brakes until that label stands in the
 * middle.
 */
#include "game/play/widgets/loop_scroll_animation.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace ZtGame {
namespace {

constexpr Vec2 kOutOfSight{0, -2000};
constexpr float kBraking = 3;
constexpr float kSlowestSpeed = 50;
constexpr float kRestDistance = 4;

}  // namespace

void LoopScrollAnimation::OnCreate() {
  maskHeight = GetNode().Size().y;
  for (Node* child : GetNode().Children()) {
    loopList.emplace_back(child->Require<Text>());
    objHeight = child->Size().y;
    child->SetAnchoredPosition(kOutOfSight);
  }
}

void LoopScrollAnimation::PlayAni(int min, int max, int objValue) {
  tra_obj = nullptr;
  bool_startStop = false;
  int_startValue = int_currentValue = min;
  int_maxValue = max;
  int_objValue = objValue;
  float_speed = float_setSpeed;
  for (std::size_t i = 0; i < loopList.size(); ++i) {
    loopList[i]->GetNode().SetAnchoredPosition({0, -static_cast<float>(i) * objHeight});
    ShowNextValue(*loopList[i]);
  }
  bool_play = !bool_play;
}

void LoopScrollAnimation::StopAni(Action onEnd) {
  endAction = std::move(onEnd);
  bool_stop = true;
}

void LoopScrollAnimation::OnFrame() {
  if (!bool_play) return;
  Roll(float_speed * Time::Delta());
  if (bool_stop && int_currentValue == int_objValue) {
    bool_stop = false;
    bool_startStop = true;
  }
  if (bool_startStop && tra_obj) SlowDown();
}

void LoopScrollAnimation::Roll(float distance) {
  for (const Ref<Text>& label : loopList) {
    Node& node = label->GetNode();
    float y = node.AnchoredPosition().y + distance;
    if (y > objHeight + maskHeight) {
      // Moving by the height of the whole column keeps the spacing and the overshoot: with five
      // labels of 100 and a mask of 300, a label at 403 goes to -97.
      y -= objHeight * static_cast<float>(loopList.size());
      // The first such label is kept: on a reel of few values the next would wrap before this one reached the line.
      if (bool_startStop && !tra_obj && int_currentValue == int_objValue) tra_obj = node;
      ShowNextValue(*label);
    }
    node.SetAnchoredPosition({0, y});
  }
}

void LoopScrollAnimation::ShowNextValue(Text& label) {
  label.SetText("x" + std::to_string(int_currentValue));
  // With values from 2 to 4 the labels read 2, 3, 4, 2 and so on.
  if (++int_currentValue > int_maxValue) int_currentValue = int_startValue;
}

void LoopScrollAnimation::SlowDown() {
  // With five labels and a starting speed of 250 the reel loses 150 units a second every second.
  // The lowest speed keeps it moving until the label arrives.
  const float braking = kBraking * float_setSpeed / static_cast<float>(loopList.size());
  float_speed = std::max(float_speed - braking * Time::Delta(), kSlowestSpeed);
  // For a label of 100 in a mask of 300 the top edge has to reach 200, which puts its middle at
  // 150. The value is negative once the label has passed that line.
  const float belowLine = (objHeight + maskHeight) / 2 - tra_obj->AnchoredPosition().y;
  if (belowLine >= kRestDistance) return;
  // Cleared before onEnd runs: PlayAni flips bool_play, so a new roll started from there would
  // otherwise halt.
  bool_play = bool_startStop = false;
  float_speed = 0;
  // Covers the remaining distance in one step, backwards if the label went too far, so that it
  // rests exactly in the middle.
  Roll(belowLine);
  if (const Action onEnd = std::exchange(endAction, nullptr)) onEnd();
}

void LoopScrollAnimation::Describe(Fields& fields) { fields("speed", float_setSpeed); }

}  // namespace ZtGame
