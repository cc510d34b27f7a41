/*
 * Keeps the scene tree: paths and look-ups, moves between parents, activity, and the attaching and
 * creation of components. A parent's list owns its nodes, so a move takes the pointer out with
 * `Detach` and hands it to `Adopt`. A change of activity first settles the flags down the tree and
 * then reaches the components, while changes to the tree's shape are reported through
 * `MarkChanged`.
 */
#include "engine/scene/node.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/content_files.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace engine {

// The top node is left out of the paths below it: Title under Top under Root gives "Top/Title",
// while Root itself gives "Root".
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_; }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Node& Node::AddChild(std::string name) {
  Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  // The flag can be set directly, as the new node has no components or children to tell.
  children_.back()->activeInHierarchy_ = activeInHierarchy_;
  return *children_.back();
}

void Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->InvalidatePlace();
  children_.push_back(std::move(child));
  MarkChanged();
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto position = siblings.begin() + SiblingIndex();
  // Ownership must leave the list first, since erasing a filled slot would destroy the node.
  std::unique_ptr<Node> self = std::move(*position);
  siblings.erase(position);
  MarkChanged();
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node& parent, KeepPlace keep) {
  if (parent.IsInside(*this)) throw std::logic_error(fmt::format("{} cannot move into itself", Path()));
  // These three depend on the old ancestors, so they are read before the move.
  const Vec2 position = ScreenPosition();
  const Vec2 scale = WorldScale();
  const float angle = WorldAngle();
  parent.Adopt(Detach());
  if (keep == KeepPlace::World) {
    const Vec2 parentScale = parent.WorldScale();
    // A world scale of 2 under a parent at 4 becomes a scale of 0.5. A parent scale of zero cannot
    // be divided by, so the node then keeps its own.
    if (parentScale.x != 0 && parentScale.y != 0) SetScale(scale / parentScale);
    SetRotation({Rotation().x, Rotation().y, angle - parent.WorldAngle()});
    SetScreenPosition(position);
  }
  // `Adopt` leaves the activity flags alone; only here does the new parent's state take effect.
  RefreshActive();
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  const auto first = parent_->children_.begin();
  const auto from = first + SiblingIndex();
  const auto to = first + std::clamp(index, 0, parent_->ChildCount() - 1);
  if (from == to) return;
  // In A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C; the nodes between
  // shift by one place.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  MarkChanged();
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

// A replacement wins over the doomed node of the same name that it stands beside until the frame ends.
Node* Node::FindChild(std::string_view name) const {
  Node* doomed = nullptr;
  for (const auto& child : children_) {
    if (child->name_ != name) continue;
    if (!child->doomed_) return child.get();
    doomed = child.get();
  }
  return doomed;
}

Node* Node::Find(std::string_view path) const {
  Node* node = const_cast<Node*>(this);
  while (node && !path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // The step goes together with its slash; the last step has none, hence the `min`. An empty
    // path never enters the loop and yields this node, and ".." at the top ends it with null.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step != ".") node = step == ".." ? node->parent_ : node->FindChild(step);
  }
  return node;
}

Node& Node::At(std::string_view path) const {
  Node* node = Find(path);
  if (!node) throw ContentError(fmt::format("node \"{}\" has no \"{}\"", Path(), path));
  return *node;
}

Node* Node::FindDescendant(std::string_view name) const {
  Node* found = FindChild(name);
  // Direct children are tried first, but after that each child's whole subtree is searched before
  // the next child's.
  for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->FindDescendant(name);
  return found;
}

void Node::Visit(const std::function<void(Node&)>& visitor) {
  visitor(*this);
  for (const auto& child : children_) child->Visit(visitor);
}

void Node::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

// The flags of the whole tree are settled before any hook runs, since hooks may change the tree again.
void Node::RefreshActive() {
  const auto isActive = [](const Node& node) {
    return node.activeSelf_ && (!node.parent_ || node.parent_->activeInHierarchy_);
  };
  // Under an inactive parent a node's own switch changes nothing yet; `activeSelf_` keeps it until
  // the parent becomes active.
  if (activeInHierarchy_ == isActive(*this)) return;
  // Parents are visited before their children, so each test reads a parent flag that is already up
  // to date.
  Visit([&](Node& node) { node.activeInHierarchy_ = isActive(node); });
  World::Instance().MarkChanged();
  // The list dates from before the hooks, so each entry is tested again. A component works out its
  // state from the current flags, so one that a hook has already refreshed gets no second call.
  for (const Ref<Component>& component : AllComponents()) {
    if (component) component->RefreshActive();
  }
}

void Node::Destroy() {
  if (!std::exchange(doomed_, true)) World::Instance().DestroyLater(*this);
}

void Node::DestroyChildren() {
  // `Destroy` only marks and queues, so the list can be walked directly.
  for (const auto& child : children_) child->Destroy();
}

Component& Node::Attach(ComponentFactory factory) {
  Component& component = *components_.emplace_back(factory());
  // Constructors take no arguments, so the node is set here; `Create` already needs it.
  component.node_ = this;
  component.factory_ = factory;
  return component;
}

std::vector<Ref<Component>> Node::AllComponents() {
  std::vector<Ref<Component>> components;
  Visit([&](const Node& node) {
    for (const auto& component : node.components_) components.emplace_back(*component);
  });
  return components;
}

void Node::CreateComponents() {
  // Components that a hook adds with `Add` are not in this list, but `Add` creates them itself.
  for (const Ref<Component>& component : AllComponents()) {
    if (component) component->Create();
  }
}

void Node::MarkChanged() const {
  if (activeInHierarchy_) World::Instance().MarkChanged();
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
  throw ContentError(fmt::format("node \"{}\" has no {}", Path(), TypeName(type)));
}

}  // namespace engine
