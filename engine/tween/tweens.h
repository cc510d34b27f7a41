#pragma once

#include <vector>

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/tween/tween.h"

namespace engine {

// Tweens of nodes and graphics. A target is given as a reference, a pointer or a `Ref`; with a null one nothing plays.

// Which of a node's positions is meant: `World` is in world units, the others are in design units.
enum class Space { World, Local, Anchored };

Tween TweenMove(Ref<Node> node, Space space, Vec2 to, float seconds);
Tween TweenMoveX(Ref<Node> node, Space space, float to, float seconds);
Tween TweenMoveY(Ref<Node> node, Space space, float to, float seconds);
// Adds `offset` bit by bit, so that it blends with whatever else moves the node.
Tween TweenMoveBy(Ref<Node> node, Space space, Vec2 offset, float seconds);

Tween TweenScale(Ref<Node> node, Vec2 to, float seconds);
Tween TweenScale(Ref<Node> node, float to, float seconds);
Tween TweenScaleX(Ref<Node> node, float to, float seconds);
Tween TweenScaleY(Ref<Node> node, float to, float seconds);
// Through all the degrees between, not the shortest way: from 0 to 720 is two turns.
Tween TweenRotate(Ref<Node> node, Vec3 degrees, float seconds);
Tween TweenRotate(Ref<Node> node, float degrees, float seconds);
// Of the size delta.
Tween TweenSize(Ref<Node> node, Vec2 to, float seconds);

Tween TweenColor(Ref<Graphic> graphic, Color to, float seconds);
Tween TweenAlpha(Ref<Graphic> graphic, float to, float seconds);
Tween TweenAlpha(Ref<CanvasGroup> group, float to, float seconds);
// Fades the node and all below it through its canvas group, which is added if need be.
Tween TweenAlpha(Ref<Node> node, float to, float seconds);
Tween TweenFill(Ref<Image> image, float to, float seconds);

enum class PathShape { Straight, CatmullRom };

// From where the node is through all the points; under a linear ease the speed is even.
Tween TweenPath(Ref<Node> node, Space space, std::vector<Vec2> points, float seconds,
                PathShape shape = PathShape::CatmullRom);
// The same along a cubic Bezier curve.
Tween TweenBezier(Ref<Node> node, Space space, Vec2 control1, Vec2 control2, Vec2 to, float seconds);

// Shakes the node by up to `strength` design units, ever less, and leaves it where it was.
Tween TweenShake(Ref<Node> node, Vec2 strength, float seconds, int swingsPerSecond = 10);

}  // namespace engine
