#pragma once

#include <memory>

#include "engine/core/lifetime.h"

namespace engine {

class Component;
class Fields;
class Node;

using ComponentFactory = std::unique_ptr<Component> (*)();

// What a component is to the drawing walk, which visits every one of them and cannot afford type tests.
enum class DrawRole : unsigned char { None, Graphic, Canvas, Group, Mask };

// A piece of behaviour or appearance that belongs to one node. Constructors take no arguments and touch nothing
// else; work starts in `OnCreate`.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  // A disabled component gets no frame hooks, is not drawn and takes no pointer events.
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the hierarchy.
  bool IsActive() const { return active_; }

  // Removes this component alone, at the end of the frame.
  void DestroyComponent();

  // Names the fields that templates set and clones copy, and the methods that buttons and clips call.
  // An override calls its base's first.
  virtual void Describe(Fields&) {}

  DrawRole Role() const { return role_; }

 protected:
  // Once, inside add or instantiate and also on an inactive node; the whole instance exists and its fields are set.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // Once, at the start of the first frame that finds the component active.
  virtual void OnFirstFrame() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  // Before the node is freed; references into the dying tree still hold.
  virtual void OnTeardown() {}

 private:
  friend class Drawable;
  friend class Node;
  friend class World;

  // Whoever does not override one of these is taken off its list, so that idle components cost nothing a frame.
  virtual void OnFrame() { wantsFrame_ = false; }
  virtual void OnAfterFrame() { wantsAfterFrame_ = false; }
  virtual void OnDebugDraw() { wantsDebugDraw_ = false; }

  void Create();
  void RefreshActive();
  void Teardown();

  Node* node_ = nullptr;
  ComponentFactory factory_ = nullptr;
  DrawRole role_ = DrawRole::None;
  bool enabled_ = true;
  bool active_ = false;
  bool created_ = false;
  bool queued_ = false;
  bool tornDown_ = false;
  bool wantsFrame_ = true;
  bool wantsAfterFrame_ = true;
  bool wantsDebugDraw_ = true;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

}  // namespace engine
