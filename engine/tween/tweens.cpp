/*
 * Builds ready-made tweens for nodes, graphics, canvas groups and images out of three helpers.
 * Animate drives a property towards a target value through a getter and a setter, Follow runs a
 * node along a polyline, and Displace adds a changing offset on top of whatever else moves the
 * node. The small property structs hold raw pointers, so a tween is also given its target, whose
 * lifetime bounds their use. Follow and Displace read the starting position when StartTween calls
 * their setup function, not when the tween is made.
 */
#include "engine/tween/tweens.h"

#include "engine/core/random.h"
#include "engine/tween/polyline.h"

namespace engine {
namespace {

// A node's position in one space. Like every pointer here it is used only while the tween's target lives.
struct Position {
  Node* node;
  Space space;

  Vec2 Get() const {
    if (space == Space::World) return node->WorldPosition();
    return space == Space::Local ? node->LocalPosition() : node->AnchoredPosition();
  }
  void Set(Vec2 position) const {
    if (space == Space::World) return node->SetWorldPosition(position);
    space == Space::Local ? node->SetLocalPosition(position) : node->SetAnchoredPosition(position);
  }
};

struct Scale {
  Node* node;

  Vec2 Get() const { return node->Scale(); }
  void Set(Vec2 scale) const { node->SetScale(scale); }
};

// One coordinate of another property.
template <class Property>
struct Axis {
  Property whole;
  int index;

  float Get() const { return whole.Get()[index]; }
  void Set(float value) const {
    // Reads the whole vector afresh at every write, so the other coordinate keeps what something
    // else gave it and an x and a y tween can run side by side.
    auto vector = whole.Get();
    vector[index] = value;
    whole.Set(vector);
  }
};

template <class Property, class T>
Tween Animate(Lifetime target, Property property, T to, float seconds) {
  return TweenProperty(
      std::move(target), [property] { return property.Get(); }, [property](T value) { property.Set(value); }, to,
      seconds);
}

template <class Owner, class Get, class Value, class T>
Tween Animate(const Ref<Owner>& target, Get get, void (Owner::*set)(Value), T to, float seconds) {
  return TweenProperty(target, std::bind_front(get, target.Get()), std::bind_front(set, target.Get()), to, seconds);
}

// Follows the line that `shape` makes of the node's position and the points.
Tween Follow(const Ref<Node>& node, Space space, std::vector<Vec2> points, float seconds,
             Polyline (*shape)(std::span<const Vec2>)) {
  return StartTween(node, seconds, [position = Position{node, space}, points, shape](bool relative) -> TweenStep {
    // The line starts at the node itself. From (10, 0), the point (5, 0) leads to (15, 0) when
    // relative and to (5, 0) otherwise.
    std::vector<Vec2> all{position.Get()};
    for (const Vec2 point : points) all.push_back(relative ? all.front() + point : point);
    return [position, line = shape(all)](float t) { position.Set(line.At(t)); };
  });
}

// Adds the change of `offsetAt` since the last step to the node's position.
template <class OffsetAt>
Tween Displace(const Ref<Node>& node, Space space, float seconds, OffsetAt offsetAt) {
  return StartTween(node, seconds, [position = Position{node, space}, offsetAt](bool) -> TweenStep {
    // If base is 100 and the offset 5, the node is set to 105. Should something else push it to
    // 115, base becomes 110, and an offset of 8 then gives 118. The position is read back after
    // the write, so that only later changes count as movement by others.
    return [position, offsetAt, base = position.Get(), last = position.Get()](float t) mutable {
      base += position.Get() - last;  // What others have moved it by.
      position.Set(base + offsetAt(t));
      last = position.Get();
    };
  });
}

}  // namespace

Tween TweenMove(Ref<Node> node, Space space, Vec2 to, float seconds) {
  return Animate(node, Position{node, space}, to, seconds);
}
Tween TweenMoveX(Ref<Node> node, Space space, float to, float seconds) {
  return Animate(node, Axis<Position>{{node, space}, 0}, to, seconds);
}
Tween TweenMoveY(Ref<Node> node, Space space, float to, float seconds) {
  return Animate(node, Axis<Position>{{node, space}, 1}, to, seconds);
}
Tween TweenMoveBy(Ref<Node> node, Space space, Vec2 offset, float seconds) {
  return Displace(node, space, seconds, [offset](float t) { return offset * t; });
}

Tween TweenScale(Ref<Node> node, Vec2 to, float seconds) { return Animate(node, Scale{node}, to, seconds); }
Tween TweenScale(Ref<Node> node, float to, float seconds) { return TweenScale(std::move(node), Vec2{to}, seconds); }
Tween TweenScaleX(Ref<Node> node, float to, float seconds) {
  return Animate(node, Axis<Scale>{{node}, 0}, to, seconds);
}
Tween TweenScaleY(Ref<Node> node, float to, float seconds) {
  return Animate(node, Axis<Scale>{{node}, 1}, to, seconds);
}

Tween TweenRotate(Ref<Node> node, Vec3 degrees, float seconds) {
  // The written-out type settles which SetRotation is meant, so Animate can deduce its template
  // arguments.
  void (Node::*set)(Vec3) = &Node::SetRotation;
  return Animate(node, &Node::Rotation, set, degrees, seconds);
}
Tween TweenRotate(Ref<Node> node, float degrees, float seconds) {
  return TweenRotate(std::move(node), Vec3{0, 0, degrees}, seconds);
}
Tween TweenSize(Ref<Node> node, Vec2 to, float seconds) {
  return Animate(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween TweenColor(Ref<Graphic> graphic, Color to, float seconds) {
  return Animate(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}
Tween TweenAlpha(Ref<Graphic> graphic, float to, float seconds) {
  return Animate(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}
Tween TweenAlpha(Ref<CanvasGroup> group, float to, float seconds) {
  return Animate(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}
Tween TweenAlpha(Ref<Node> node, float to, float seconds) {
  // Checked here because the node is dereferenced to get its group before TweenProperty sees it.
  if (!node) return {};
  const Ref<CanvasGroup> group = node->GetOrAdd<CanvasGroup>();
  return TweenProperty(
      node, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, to, seconds);
}
Tween TweenFill(Ref<Image> image, float to, float seconds) {
  return Animate(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween TweenPath(Ref<Node> node, Space space, std::vector<Vec2> points, float seconds, PathShape shape) {
  return Follow(node, space, std::move(points), seconds,
                shape == PathShape::Straight ? &Polyline::Straight : &Polyline::CatmullRom);
}

Tween TweenBezier(Ref<Node> node, Space space, Vec2 control1, Vec2 control2, Vec2 to, float seconds) {
  return Follow(node, space, {control1, control2, to}, seconds, &Polyline::Bezier);
}

Tween TweenShake(Ref<Node> node, Vec2 strength, float seconds, int swingsPerSecond) {
  // Half a second at 10 per second makes 5 swings; very short shakes still get 2.
  const int swings = std::max(2, static_cast<int>(seconds * static_cast<float>(swingsPerSecond)));
  std::vector<Vec2> offsets{Vec2{0}};
  for (int i = 0; i < swings; ++i) {
    // Sides alternate while the reach shrinks: for 5 swings it is 1, -0.8, 0.6, -0.4, 0.2, before
    // the jitter takes off up to 30 percent.
    const float reach = (i % 2 == 0 ? 1.0f : -1.0f) * static_cast<float>(swings - i) / static_cast<float>(swings);
    const Vec2 jitter{Random::Cosmetic().Range(0.7f, 1.0f), Random::Cosmetic().Range(0.7f, 1.0f)};
    offsets.push_back(strength * jitter * reach);
  }
  // The zero at both ends makes the shake start and finish without displacement.
  offsets.emplace_back(0);
  const auto offsetAt = [offsets, swings](float t) {
    // The swings + 2 offsets have swings + 1 gaps. With 5 swings, t = 0.5 gives place 3, exactly
    // offsets[3]; at t = 1 place is 6, and the cap at 5 keeps index + 1 within the list.
    const float place = Clamp01(t) * static_cast<float>(swings + 1);
    const int index = std::min(static_cast<int>(place), swings);
    return Lerp(offsets[index], offsets[index + 1], place - static_cast<float>(index));
  };
  return Displace(node, Space::Anchored, seconds, offsetAt).SetEase(Ease::Linear);
}

}  // namespace engine
