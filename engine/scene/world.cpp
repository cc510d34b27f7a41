/*
 * Drives the node tree through each frame and carries out the death of nodes and components. Step
 * drains the queue of new components into the hook lists, which RunHook then walks and prunes.
 * Destruction asked for during a frame gathers in two doomed lists until its end, while
 * ReplaceScene and Quit tear nodes down at once. The lists hold Refs, so an entry whose target is
 * gone reads as null and is skipped.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/task/scheduler.h"

namespace engine {
namespace {

// Matches from the end of the path upwards: for "Top/Title", the node "Title" strips its name and
// the slash, and its parent must then match "Top". The slash test keeps "Title" from matching
// "BigTitle". As the root's name is empty, "/Pop" matches a "Pop" directly under it.
bool PathEndsIn(const Node* node, std::string_view path) {
  for (; node; node = node->Parent()) {
    if (path == node->Name()) return true;
    if (!path.ends_with(node->Name())) return false;
    path.remove_suffix(node->Name().size());
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
  }
  return false;
}

// Depth first, in child order. An inactive node ends the search of its whole branch, so ancestors
// need no test of their own.
Node* FindActiveBelow(Node& node, std::string_view path) {
  if (!node.IsActiveSelf()) return nullptr;
  Node* found = PathEndsIn(&node, path) ? &node : nullptr;
  for (int i = 0; !found && i < node.ChildCount(); ++i) found = FindActiveBelow(node.Child(i), path);
  return found;
}

}  // namespace

World::World() : root_(new Node("")) {
  Scheduler::Instance();  // Made first, so that it is destroyed after the world.
  // A node without a parent has no anchor span, so the root's size comes from its size delta
  // alone.
  root_->placement_ = {.anchoredPosition = kDesignSize * 0.5f, .sizeDelta = kDesignSize};
  // Built by hand, since the usual calls reach for the world that is still being made.
  scene_ = root_->children_.emplace_back(new Node("Scene")).get();
  scene_->parent_ = root_.get();
  scene_->placement_ = {.anchorMin{0}, .anchorMax{1}};
}

World::~World() { Quit(); }

Node& World::AddEmptyScene() {
  Node& scene = root_->AddChild("Scene");
  scene.Stretch();
  return scene;
}

void World::ReplaceScene(Node& next) {
  DestroyNow({scene_});
  // Set before the signal fires, so that listeners who ask for the scene get the new one.
  scene_ = next;
  next.SetAsFirstSibling();
  onSceneReplaced.Emit();
  next.CreateComponents();
}

Node* World::FindActive(std::string_view path) { return FindActiveBelow(*root_, path); }

std::vector<Node*> World::FindActiveWithTag(std::string_view tag) {
  std::vector<Node*> found;
  root_->Visit([&](Node& node) {
    if (node.IsActiveInHierarchy() && node.Tag() == tag) found.push_back(&node);
  });
  return found;
}

void World::Step() {
  Time::Advance();
  RunPhase(Phase::Input);
  RunFirstFrames();
  RunHook(frameHooks_, &Component::OnFrame, &Component::wantsFrame_);
  Scheduler::Instance().Poll(Scheduler::Moment::Update);
  RunPhase(Phase::Tweens);
  RunPhase(Phase::Clips);
  RunFirstFrames();  // What this frame made is never drawn before its first-frame hook.
  // Components taken in by the second first-frame pass get this hook in the same frame, but
  // `OnFrame` not before the next.
  RunHook(afterFrameHooks_, &Component::OnAfterFrame, &Component::wantsAfterFrame_);
  RunPhase(Phase::Layout);
  RunHook(debugDrawHooks_, &Component::OnDebugDraw, &Component::wantsDebugDraw_);
  Scheduler::Instance().Poll(Scheduler::Moment::EndOfFrame);
  DestroyDoomed();
}

void World::RunPhase(Phase phase) {
  Guarded("frame phase", [&] { On(phase).Emit(); });
}

void World::RunFirstFrames() {
  // The queue may grow while it is drained: a component queued by a first-frame hook gets its own
  // in the same pass.
  for (; !newcomers_.empty(); newcomers_.pop_front()) {
    Component* component = newcomers_.front();
    if (!component) continue;
    if (!component->active_) {
      // A component found inactive loses its mark along with its place in the queue; one that gets
      // its hook keeps the mark.
      component->queued_ = false;
      continue;
    }
    // Joins every list whatever the component wants; RunHook drops it from the unwanted ones after
    // their next pass.
    for (auto* list : {&frameHooks_, &afterFrameHooks_, &debugDrawHooks_}) list->emplace_back(component);
    Guarded(component->GetNode().Name(), [&] { component->OnFirstFrame(); });
  }
}

// Inactive components are skipped but stay listed. A hook may create components during the walk,
// because they go to `newcomers_` and not into this list. Entries are erased only after the walk,
// which would otherwise lose its place.
void World::RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::* wanted) {
  for (Component* component : list) {
    if (component && component->active_) Guarded(component->GetNode().Name(), [&] { (component->*hook)(); });
  }
  std::erase_if(list, [&](Component* component) { return !component || !(component->*wanted); });
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
  for (Component* component : root_->AllComponents()) {
    // Tested right before each call, since an earlier hook may have deactivated the node. Unlike
    // RunHook, this does not ask for the component's own `active_`.
    if (!component || !component->created_ || !component->GetNode().IsActiveInHierarchy()) continue;
    Guarded(component->GetNode().Name(), [&] { hook(*component); });
  }
}

void World::SetPaused(bool paused) {
  Broadcast([&](Component& component) { component.OnAppPause(paused); });
}

void World::SetFocused(bool focused) {
  Broadcast([&](Component& component) { component.OnAppFocus(focused); });
}

void World::Quit() {
  // The destructor calls Quit again, and a hook might too; the flag makes it run once.
  if (std::exchange(quitting_, true)) return;
  Broadcast([](Component& component) { component.OnQuit(); });
  Scheduler::Instance().CancelAll();
  // The empty scene is made and swapped in before the old one is torn down, so `scene_` stays
  // valid for the hooks that run meanwhile.
  DestroyNow({std::exchange(scene_, AddEmptyScene())});
  std::vector<Ref<Node>> persistent;
  for (Node* node : root_->Children()) {
    if (node != scene_.Get()) persistent.emplace_back(node);
  }
  DestroyNow(persistent);
  // Teardown hooks of the persistent nodes may have started coroutines since the first call.
  Scheduler::Instance().CancelAll();
}

void World::DestroyDoomed() {
  // Hooks run here may doom more objects. Each list is swapped for an empty one before it is
  // walked, so additions land in the fresh list and bring another round.
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    for (Component* component : std::exchange(doomedComponents_, {})) {
      if (component) DestroyNow(*component);
    }
    DestroyNow(std::exchange(doomedNodes_, {}));
  }
}

// Every hook runs before any lifetime ends, and every coroutine is unwound before any memory is freed.
void World::DestroyNow(const std::vector<Ref<Node>>& nodes) {
  std::vector<Node*> roots;
  for (Node* node : nodes) {
    if (!node) continue;
    node->doomed_ = true;
    roots.push_back(node);
  }
  for (Node* root : roots) {
    for (Component* component : root->AllComponents()) component->Teardown();
  }
  // Gathered before the signals fire, so that a handler that changes the tree does not disturb the
  // walk.
  std::vector<Node*> dying;
  for (Node* root : roots) root->Visit([&](Node& node) { dying.push_back(&node); });
  for (Node* node : dying) Guarded(node->Name(), [&] { std::exchange(node->onDestroy, {}).Emit(); });
  for (Node* root : roots) {
    root->Visit([](Node& node) {
      node.EndLifetime();
      for (const auto& component : node.components_) component->EndLifetime();
    });
  }
  // With the lifetimes over, coroutines owned by these nodes and components count as orphans and
  // unwind while the memory still stands.
  Scheduler::Instance().CancelOrphans();
  // Holds the detached trees until the function returns, so that nothing is freed before every
  // root is unlinked.
  std::vector<std::unique_ptr<Node>> detached;
  for (Node* root : roots) detached.push_back(root->Detach());
}

void World::DestroyNow(Component& component) {
  component.Teardown();
  component.EndLifetime();
  Scheduler::Instance().CancelOrphans();
  // Comes last: once the owning pointer is erased, `component` must not be used.
  std::erase_if(component.GetNode().components_, [&](const auto& other) { return other.get() == &component; });
}

void ShutDownEngine() {
  // The world goes first, because its teardown still needs the scheduler and may use other
  // singletons.
  if (World* world = World::Existing()) world->Quit();
  if (Scheduler* scheduler = Scheduler::Existing()) scheduler->CancelAll();
  SingletonRegistry::DestroyAll();
}

}  // namespace engine
