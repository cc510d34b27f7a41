#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

// Where a node's rectangle sits in its parent's. Anchors are fractions of the parent, the pivot is a fraction of the
// node, and everything else is in design units with y up.
struct Placement {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};
  // The size beyond that of the anchors' rectangle; with equal anchors, simply the size.
  Vec2 sizeDelta{0};
  Vec2 scale{1};
  // Degrees. Turns about x and y show as a cosine scale.
  Vec3 rotation{0};

  bool operator==(const Placement&) const = default;
};

enum class KeepPlace { Local, World };

// A named rectangle in the scene tree. It owns its children and components; everyone else holds a `Ref`.
class Node final : public Object {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // The names from the top of the tree down to this node, joined by "/".
  std::string Path() const;

  // The tree.

  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  // A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  // A new empty node, drawn after its siblings.
  Node& AddChild(std::string name);
  // Moves the node to the end of another parent's children.
  void SetParent(Node& parent, KeepPlace keep = KeepPlace::World);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }
  // True for `ancestor` itself too.
  bool IsInside(const Node& ancestor) const;

  // The node at a relative path such as "Top/Title", "../Bar" or ".", active or not; null when there is none.
  Node* Find(std::string_view path) const;
  // Like `Find`, but a missing node is a content error.
  Node& At(std::string_view path) const;
  template <class T>
  T* Find(std::string_view path) const {
    const Node* node = Find(path);
    return node ? node->Get<T>() : nullptr;
  }
  template <class T>
  T& At(std::string_view path) const {
    return At(path).Require<T>();
  }
  // The first node of that name at any depth below this one.
  Node* FindDescendant(std::string_view name) const;
  // Visits this node and all below it in drawing order. The visitor must not change the tree.
  void Visit(const std::function<void(Node&)>& visitor);

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Removes the node and all below it at the end of the frame. Until then it is still there.
  void Destroy();
  void DestroyChildren();
  // True from `Destroy` on, for the nodes below too.
  bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }
  // Fires after the teardown hooks of the node's components.
  Signal<> onDestroy;

  // Components. Look-ups match derived types and interfaces.

  template <class T>
  T& Add() {
    Component& component = Attach(&MakeComponent<T>);
    component.Create();
    return static_cast<T&>(component);
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Like `Get`, but a missing component is a content error.
  template <class T>
  T& Require() const {
    T* component = Get<T>();
    if (!component) ThrowMissingComponent(typeid(T));
    return *component;
  }
  template <class T>
  T& GetOrAdd() {
    T* component = Get<T>();
    return component ? *component : Add<T>();
  }
  // On this node or the nearest one above.
  template <class T>
  T* GetInParents() const {
    T* component = Get<T>();
    return component || !parent_ ? component : parent_->GetInParents<T>();
  }
  // The first on this node or below it, active or not.
  template <class T>
  T* GetInChildren() const {
    T* component = Get<T>();
    for (std::size_t i = 0; !component && i < children_.size(); ++i) component = children_[i]->GetInChildren<T>();
    return component;
  }
  // All on this node and below it, active or not.
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> found;
    Visit([&](const Node& node) {
      for (const auto& component : node.components_) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    });
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The rectangle. All of it is right on inactive nodes too.

  const Placement& GetPlacement() const { return placement_; }
  void SetPlacement(const Placement& placement);
  Vec2 AnchoredPosition() const { return placement_.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { Set(placement_.anchoredPosition, position); }
  Vec2 SizeDelta() const { return placement_.sizeDelta; }
  void SetSizeDelta(Vec2 size) { Set(placement_.sizeDelta, size); }
  Vec2 Pivot() const { return placement_.pivot; }
  void SetPivot(Vec2 pivot) { Set(placement_.pivot, pivot); }
  void SetAnchors(Vec2 min, Vec2 max);
  // Makes the rectangle that of the parent.
  void Stretch();
  // The lower left and upper right corners, measured from those of the anchors' rectangle.
  Vec2 OffsetMin() const { return placement_.anchoredPosition - placement_.sizeDelta * placement_.pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + placement_.sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  // The real size, whatever the anchors.
  Vec2 Size() const { return Resolved().size; }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  // The rectangle in the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-Size() * Pivot(), Size() * (1.0f - Pivot())}; }

  // The pivot's place in the parent's space.
  Vec2 LocalPosition() const { return AnchorPoint() + placement_.anchoredPosition; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
  Vec2 Scale() const { return placement_.scale; }
  void SetScale(Vec2 scale) { Set(placement_.scale, scale); }
  void SetScale(float scale) { SetScale(Vec2{scale}); }
  Vec3 Rotation() const { return placement_.rotation; }
  void SetRotation(Vec3 degrees) { Set(placement_.rotation, degrees); }
  // Counter-clockwise in the screen's plane.
  void SetRotation(float degrees) { SetRotation(Vec3{0, 0, degrees}); }

  // In world units: 128 design units each, from the centre of the screen.
  Vec2 WorldPosition() const { return ScreenToWorld(ScreenPosition()); }
  void SetWorldPosition(Vec2 world) { SetScreenPosition(WorldToScreen(world)); }
  Vec2 LocalToWorld(Vec2 local) const { return ScreenToWorld(LocalToScreen(local)); }
  Vec2 WorldToLocal(Vec2 world) const { return ScreenToLocal(WorldToScreen(world)); }
  // In design units from the bottom left of the screen.
  Vec2 ScreenPosition() const { return ToScreen().origin; }
  void SetScreenPosition(Vec2 screen);
  Vec2 LocalToScreen(Vec2 local) const { return ToScreen().Apply(local); }
  Vec2 ScreenToLocal(Vec2 screen) const { return ToScreen().Inverse().Apply(screen); }
  Rect ScreenRect() const { return ToScreen().Bounds(LocalRect()); }
  // The product of the scales from the top of the tree down to this node.
  Vec2 WorldScale() const { return parent_ ? parent_->WorldScale() * Scale() : Scale(); }
  const Affine& ToScreen() const { return Resolved().toScreen; }

  // Asks for a new picture, if the node is showing. Components call it when their look changes.
  void MarkChanged() const;

  // For builders of whole trees, which set every field before any hook runs.

  // Adds a component without creating it.
  Component& Attach(ComponentFactory factory);
  // Runs `OnCreate` on this node and below, parents first, for the components that have not had it.
  void CreateComponents();
  // A copy of the tree under `parent`, with its described fields; references into the tree point into the copy.
  Node& Clone(Node& parent) const;

 private:
  friend class World;

  struct Resolution {
    Vec2 size{0};
    Affine toScreen;
  };

  explicit Node(std::string name) : name_(std::move(name)) {}

  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    InvalidatePlace();
    MarkChanged();
  }
  const Resolution& Resolved() const {
    if (stale_) Resolve();
    return resolved_;
  }
  void Resolve() const;
  void InvalidatePlace();
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  float WorldAngle() const { return Rotation().z + (parent_ ? parent_->WorldAngle() : 0); }

  Node* FindChild(std::string_view name) const;
  std::unique_ptr<Node> Detach();
  void Adopt(std::unique_ptr<Node> child);
  void RefreshActive();
  std::vector<Ref<Component>> AllComponents();
  Node& CloneShape(Node& parent, std::vector<std::pair<const Object*, Object*>>& copies) const;
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  std::string name_;
  std::string tag_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Placement placement_;
  mutable Resolution resolved_;
  mutable bool stale_ = true;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool doomed_ = false;
};

}  // namespace engine
