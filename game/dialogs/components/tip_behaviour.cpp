/*
 * Opens and closes tip bubbles and lets touches pass through the overlay above them. The two
 * classes meet only in an event: a press on the overlay posts it, and each tip that has had its
 * first frame closes on it. Opening is delayed, so a tip appears after that event rather than
 * being closed by it.
 */
#include "game/dialogs/components/tip_behaviour.h"

#include "engine/clips/animator.h"
#include "engine/draw/draw_order.h"
#include "engine/input/delivery.h"
#include "engine/scene/fields.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "game/data/zt_event_type.h"

namespace ZtGame {
namespace {

// Long enough for the touch that opens a tip to have closed the others first.
constexpr float kOpenDelay = 0.03f;

}  // namespace

void TipBehaviour::OnFirstFrame() {
  Close();
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_TIP_CLICK_OTHER, this, &TipBehaviour::Close);
}

void TipBehaviour::Open() {
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::click_popup);
  DelayedCall(this, kOpenDelay, [this] { Pop(); });
}

void TipBehaviour::Close() { GetNode().SetActive(false); }

void TipBehaviour::Pop() {
  Node& bubble = GetNode();
  bubble.SetActive(true);
  // A bubble with an animator plays its clip, and the tween below serves the others.
  if (auto* animator = bubble.Get<Animator>()) return animator->Play("CommonItemTip");
  // Ends a pop that is still running, so that two sequences don't drive the scale together.
  sequence_.Complete();
  bubble.SetScale(0);
  sequence_ = Sequence(this)
                  .AppendInterval(0.02f)
                  .AppendCall([&bubble] { bubble.SetActive(true); })
                  .Append(TweenScale(bubble, Vec2{0.95f, 1.2f}, 0.0996f))
                  .Append(TweenScale(bubble, Vec2{1.02f, 0.95f}, 0.0664f))
                  .Append(TweenScale(bubble, 1, 0.0332f));
}

void TipBehaviour::Describe(Fields& fields) {
  fields.Method("Open", this, &TipBehaviour::Open);
  fields.Method("Close", this, &TipBehaviour::Close);
}

void TipClickPenetrate::OnPointerDown(const PointerEvent& event) {
  Deliver(ControlBelow(event.position), &IPressHandler::OnPointerDown, event);
  // Only the press closes tips; release and click are merely handed on.
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_TIP_CLICK_OTHER);
}

// Each phase looks up the control afresh, so a release goes to what lies under the finger then.
void TipClickPenetrate::OnPointerUp(const PointerEvent& event) {
  Deliver(ControlBelow(event.position), &IPressHandler::OnPointerUp, event);
}

void TipClickPenetrate::OnPointerClick(const PointerEvent& event) {
  Deliver(ControlBelow(event.position), &IPressHandler::OnPointerClick, event);
}

Node* TipClickPenetrate::ControlBelow(Vec2 screenPoint) const {
  for (Node* hit : DrawOrder::Instance().Raycast(screenPoint)) {
    // Tested before the handler check, so a stop node that is a control itself gets no touch
    // either.
    if (hit == bubbleStopObj) break;
    // Two overlays would hand the touch to each other for ever.
    if (hit->Get<IPressHandler>() && !hit->Get<TipClickPenetrate>()) return hit;
  }
  return nullptr;
}

void TipClickPenetrate::Describe(Fields& fields) { fields("bubbleStopObj", bubbleStopObj); }

}  // namespace ZtGame
