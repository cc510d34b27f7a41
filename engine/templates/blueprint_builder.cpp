/*
 * Turns a blueprint tree into live nodes under a parent, in two passes over the same tree. The
 * first makes the nodes, applies their own attributes and attaches the components; the second sets
 * component fields and default sizes once every node exists. The second pass pairs blueprint
 * entries with components and children by index, so both passes must keep the blueprint's order.
 * An error in either pass dooms the tree that was begun.
 */
#include "engine/templates/blueprint_builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/draw/image.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

struct AnchorPreset {
  std::string_view name;
  Rect anchors;
};

// Each entry holds the lower left and upper right anchor as fractions of the parent, with y
// growing upward, so "top" is the point 0.5 1 and "stretch-top" the line from 0 1 to 1 1.
constexpr AnchorPreset kAnchorPresets[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

// A preset's name, a point "x y", or both corners "x0 y0 x1 y1".
Rect ParseAnchors(std::string_view text) {
  const auto* preset = std::ranges::find(kAnchorPresets, text, &AnchorPreset::name);
  if (preset != std::end(kAnchorPresets)) return preset->anchors;
  // Two words or fewer make a point, used for both corners: "0.5 1" gives 0.5 1 as min and as max.
  if (SplitWords(text).size() <= 2) return {ParseValue<Vec2>(text), ParseValue<Vec2>(text)};
  const auto corners = ParseValue<Edges>(text);
  return {{corners.left, corners.bottom}, {corners.right, corners.top}};
}

void SetAnchors(Node& node, std::string_view text) {
  const Rect anchors = ParseAnchors(text);
  node.SetAnchors(anchors.min, anchors.max);
}

// Ties the corners to the parent's and moves them inward, hence the minus signs for right and top:
// margins of 10 left, 20 bottom, 30 right and 40 top give the offsets 10 20 and -30 -40. Anchors
// set by "anchor" are replaced.
void SetMargin(Node& node, std::string_view text) {
  const auto margin = ParseValue<Edges>(text);
  node.SetAnchors({0, 0}, {1, 1});
  node.SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

struct NodeAttribute {
  std::string_view name;
  void (*apply)(Node&, std::string_view);
};

// In the order in which they are applied. Those without a function are the reader's.
constexpr NodeAttribute kNodeAttributes[] = {
    {"name"},
    {"index"},
    {"remove"},
    {"anchor", SetAnchors},
    {"pivot", [](Node& node, std::string_view text) { node.SetPivot(ParseAnchors(text).min); }},
    {"margin", SetMargin},
    {"size", [](Node& node, std::string_view text) { node.SetSizeDelta(ParseValue<Vec2>(text)); }},
    {"pos", [](Node& node, std::string_view text) { node.SetAnchoredPosition(ParseValue<Vec2>(text)); }},
    {"scale", [](Node& node, std::string_view text) { node.SetScale(ParseValue<Vec2>(text)); }},
    {"rotation", [](Node& node, std::string_view text) { node.SetRotation(ParseValue<Vec3>(text)); }},
    {"active", [](Node& node, std::string_view text) { node.SetActive(ParseValue<bool>(text)); }},
    {"tag", [](Node& node, std::string_view text) { node.SetTag(std::string(text)); }},
};

// Runs `apply` and puts the place and name of the value in front of its error.
template <class Apply>
void Blame(const BlueprintValue& value, Apply apply) {
  try {
    apply();
  } catch (const ContentError& error) {
    throw ContentError(fmt::format("{}: {}: {}", value.origin, value.name, error.what()));
  }
}

void BuildShape(const Blueprint& blueprint, Node& node) {
  // Checked before anything is applied, since the loop over the table below would pass over an
  // unknown name in silence.
  for (const BlueprintValue& value : blueprint.values) {
    if (!IsNodeAttribute(value.name))
      throw ContentError(fmt::format("{}: {}: no such attribute", value.origin, value.name));
  }
  // Walking the table and not the values makes the order in the file irrelevant: "size" follows
  // "margin" even when it was written first.
  for (const NodeAttribute& attribute : kNodeAttributes) {
    const auto value = std::ranges::find(blueprint.values, attribute.name, &BlueprintValue::name);
    if (attribute.apply && value != blueprint.values.end()) Blame(*value, [&] { attribute.apply(node, value->text); });
  }
  // Attached in blueprint order, which SetFields relies on to find component i.
  for (const ComponentBlueprint& component : blueprint.components) {
    const ComponentFactory factory = ComponentRegistry::Instance().Find(component.type);
    if (!factory) throw ContentError(fmt::format("{}: there is no component {}", component.origin, component.type));
    node.Attach(factory);
  }
  for (const Blueprint& child : blueprint.children) BuildShape(child, node.AddChild(child.name));
}

// A graphic that is given no size takes its sprite's, or else fills its parent.
void ApplyDefaultSize(const Blueprint& blueprint, Node& node) {
  const Placement& placement = node.GetPlacement();
  const bool sized = std::ranges::find(blueprint.values, "size", &BlueprintValue::name) != blueprint.values.end();
  // With differing anchors the size already follows the parent, as after "margin".
  if (sized || placement.anchorMin != placement.anchorMax) return;
  // The sprite comes from the component's fields, so this has to run after they are set.
  if (Image* image = node.Get<Image>(); image && image->GetSprite()) return image->SetNativeSize();
  if (std::ranges::count(blueprint.components, "Text", &ComponentBlueprint::type) > 0) node.SetAnchors({0, 0}, {1, 1});
}

void SetFields(const Blueprint& blueprint, Node& node) {
  for (std::size_t i = 0; i < blueprint.components.size(); ++i) {
    if (blueprint.components[i].values.empty()) continue;
    Component& component = *node.Components()[i];
    Fields fields(component);
    for (const BlueprintValue& value : blueprint.components[i].values) {
      Blame(value, [&] {
        value.name == "enabled" ? component.SetEnabled(ParseValue<bool>(value.text))
                                : fields.Set(value.name, value.text);
      });
    }
  }
  ApplyDefaultSize(blueprint, node);
  for (int i = 0; i < node.ChildCount(); ++i) SetFields(blueprint.children[i], node.Child(i));
}

}  // namespace

// Knows the reader's "name", "index" and "remove" too, so the reader's choice between node and
// component agrees with the check in BuildShape.
bool IsNodeAttribute(std::string_view name) {
  return std::ranges::find(kNodeAttributes, name, &NodeAttribute::name) != std::end(kNodeAttributes);
}

Node& BuildBlueprint(const Blueprint& blueprint, Node& parent) {
  Node& node = parent.AddChild(blueprint.name);
  try {
    BuildShape(blueprint, node);
    SetFields(blueprint, node);  // A pass of its own, since fields may refer to any node of the tree.
  } catch (...) {
    // Either pass may throw with part of the tree in place, so the whole of it goes, whatever the
    // exception.
    node.SetActive(false);
    node.Destroy();
    throw;
  }
  return node;
}

}  // namespace engine
