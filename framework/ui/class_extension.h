#pragma once

#include "engine/draw/graphic.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "framework/prelude.h"

// Small operations that every screen uses. Each does nothing when its object is null or destroyed.
namespace ZtFramework::ClassExtension {

void SafeInvoke(const Action& action);
void Visible(Ref<Node> node);

// Calls `action` after `delayTime` seconds of real time, unless `owner` is gone by then.
Tween DelayDo(Lifetime owner, float delayTime, Action action);

void SetWidth(Ref<Node> node, float width);
void SetHeight(Ref<Node> node, float height);
void SetAnchoredX(Ref<Node> node, float posX);
void SetAnchoredY(Ref<Node> node, float posY);
void SetAlpha(Ref<Graphic> graphic, float alpha);

// Switches the button off at once and on again after `time` seconds.
void Enable(Ref<Button> button, float time);

}  // namespace ZtFramework::ClassExtension
