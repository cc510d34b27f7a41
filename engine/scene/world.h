#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/core/singleton.h"
#include "engine/scene/node.h"

namespace engine {

// The places in a frame where systems do their work, in this order.
enum class Phase { Input, Tweens, Clips, Layout };

// The tree of all nodes and the frame loop over it.
//
// A frame is: input, first-frame hooks, `OnFrame`, tasks, tweens, clips, `OnAfterFrame`, layout, `OnDebugDraw`,
// end-of-frame waits and destruction. Drawing follows outside.
class World : public Singleton<World>, public Object {
 public:
  World();
  ~World() override;

  // The screen. Its children are the current scene and the nodes that outlive scenes.
  Node& Root() { return *root_; }
  // The current scene's root, named after the scene; it covers the screen.
  Node& Scene() { return *scene_; }
  // Lets a node outlive scenes.
  void KeepAcrossScenes(Node& node) { node.SetParent(Root()); }
  // Tears the current scene down at once and makes `next`, a child of the root, the scene. Only for the end of a
  // frame: game code changes scenes through `LoadScene`.
  void ReplaceScene(Node& next);
  // Fires when the old scene is gone and before the new one's components are created.
  Signal<> onSceneReplaced;

  // The first active node whose path ends in `path`, such as "Pop" or "Top/Title".
  Node* FindActive(std::string_view path);
  std::vector<Node*> FindActiveWithTag(std::string_view tag);

  void Step();
  Signal<>& On(Phase phase) { return phases_[static_cast<int>(phase)]; }

  void SetPaused(bool paused);
  void SetFocused(bool focused);
  // Asks the program to end in an orderly way after this frame.
  void RequestQuit(int exitCode = 0) { exitCode_ = exitCode; }
  std::optional<int> RequestedExitCode() const { return exitCode_; }
  // Runs `OnQuit`, tears down the scene and then the persistent nodes, and ends all coroutines.
  void Quit();
  bool IsQuitting() const { return quitting_; }

  // Grows whenever something that shows has changed; while it stands still there is nothing new to draw.
  std::uint64_t Revision() const { return revision_; }
  void MarkChanged() { ++revision_; }

 private:
  friend class Component;
  friend class Node;

  void QueueFirstFrame(Component& component) { newcomers_.emplace_back(component); }
  void DestroyLater(Node& node) { doomedNodes_.emplace_back(node); }
  void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }

  Node& AddEmptyScene();
  void RunFirstFrames();
  void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::* wanted);
  void RunPhase(Phase phase);
  void Broadcast(const std::function<void(Component&)>& hook);
  void DestroyDoomed();
  void DestroyNow(const std::vector<Ref<Node>>& nodes);
  void DestroyNow(Component& component);

  std::unique_ptr<Node> root_;
  Ref<Node> scene_;
  std::array<Signal<>, 4> phases_;
  std::deque<Ref<Component>> newcomers_;
  std::vector<Ref<Component>> frameHooks_;
  std::vector<Ref<Component>> afterFrameHooks_;
  std::vector<Ref<Component>> debugDrawHooks_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
  std::uint64_t revision_ = 1;
  std::optional<int> exitCode_;
  bool quitting_ = false;
};

// Quits the world, if there is one, and destroys every singleton. A new game can start afterwards.
void ShutDownEngine();

}  // namespace engine
