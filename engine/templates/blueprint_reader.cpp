/*
 * Works out a template's XML into a blueprint by recursion over its elements. For each element the
 * attributes are read with parameters filled in, then a template named by `use` is read into the
 * same node by a nested reader, and last the element's own values and children are laid over it.
 * Later values replace earlier ones, so this order is what lets the including file override the
 * included one.
 */
#include "engine/templates/blueprint_reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/field_traits.h"
#include "engine/templates/blueprint_builder.h"
#include "engine/templates/template_library.h"

namespace engine {
namespace {

// The first reader has depth 0, so 16 nested inclusions pass and the 17th fails, which ends a
// cycle.
constexpr int kMaxInclusionDepth = 16;

bool IsNameCharacter(unsigned char c) { return std::isalnum(c) || c == '_'; }

bool IsNodeElement(std::string_view tag) { return tag == "node" || tag == "image" || tag == "text"; }

// The component that an element stands for beside its node.
std::string_view ImpliedComponent(std::string_view tag) {
  return tag == "image" ? "Image" : tag == "text" ? "Text" : "";
}

std::optional<std::string> Take(std::vector<BlueprintValue>& values, std::string_view name) {
  const auto value = std::ranges::find(values, name, &BlueprintValue::name);
  if (value == values.end()) return std::nullopt;
  std::string text = std::move(value->text);
  values.erase(value);
  return text;
}

void Override(std::vector<BlueprintValue>& values, BlueprintValue value) {
  Take(values, value.name);
  values.push_back(std::move(value));
}

// The reader keeps one component of a type per node, so repeated elements and inclusions add to
// the same one. The reference may be lost when the next component is added.
ComponentBlueprint& ComponentOf(Blueprint& node, std::string_view type, std::string origin) {
  const auto component = std::ranges::find(node.components, type, &ComponentBlueprint::type);
  if (component != node.components.end()) return *component;
  return node.components.emplace_back(ComponentBlueprint{std::string(type), std::move(origin)});
}

// Leaves the given node unmarked: it stands for the element that carries `use`, and only what lies
// below it is marked.
void MarkIncluded(Blueprint& node) {
  for (Blueprint& child : node.children) {
    child.included = true;
    MarkIncluded(child);
  }
}

}  // namespace

BlueprintReader::BlueprintReader(TemplateLibrary& library, const XmlSource& source, int depth)
    : library_(library), source_(source), depth_(depth) {
  for (const auto& parameter : source.Root().children("param")) {
    parameters_[parameter.attribute("name").value()] = parameter.attribute("default").value();
  }
}

Blueprint BlueprintReader::Read() {
  const pugi::xml_node root = source_.Root();
  if (!IsNodeElement(root.name())) Fail(root, "the root must be <node>, <image> or <text>");
  Blueprint node;
  ReadNode(root, node);
  // Replaces the name that Include may have set, so a root without a name attribute ends up with
  // an empty one.
  node.name = Take(node.values, "name").value_or("");
  return node;
}

void BlueprintReader::ReadNode(const pugi::xml_node& element, Blueprint& node) {
  const std::string origin = source_.Origin(element);
  const std::string_view implied = ImpliedComponent(element.name());
  std::vector<BlueprintValue> values = Include(element, ReadValues(element), node);
  // Made even when no value follows, so a bare image element still gets its Image.
  if (!implied.empty()) ComponentOf(node, implied, origin);
  for (BlueprintValue& value : values) {
    // The element's own tag decides, not the included root's: on an image element "size" goes to
    // the node and a name unknown to the node goes to Image, while on a node element both stay
    // with the node.
    const bool forNode = implied.empty() || IsNodeAttribute(value.name);
    Override(forNode ? node.values : ComponentOf(node, implied, origin).values, std::move(value));
  }
  for (const pugi::xml_node& child : element.children()) {
    const std::string_view tag = child.name();
    if (IsNodeElement(tag)) {
      ReadChild(child, node);
    } else if (child.type() != pugi::node_element) {
      Fail(element, "stray text");
    } else if (tag != "param") {
      auto& component = ComponentOf(node, tag, source_.Origin(child));
      for (BlueprintValue& value : ReadValues(child)) Override(component.values, std::move(value));
    }
  }
}

// Reads the template named by `use` into `node`, and answers the values that were not its parameters.
std::vector<BlueprintValue> BlueprintReader::Include(const pugi::xml_node& element, std::vector<BlueprintValue> values,
                                                     Blueprint& node) {
  const auto name = Take(values, "use");
  if (!name) return values;
  if (!library_.Has(*name)) Fail(element, fmt::format("use: there is no template \"{}\"", *name));
  if (depth_ >= kMaxInclusionDepth) Fail(element, "use: the template includes itself");
  // Reads the source and not the finished blueprint, since the parameters may differ with each
  // use.
  BlueprintReader reader(library_, *library_.Open(*name).source, depth_ + 1);
  // A given value beats the default and is used up here; what remains is returned to override the
  // template's root.
  for (auto& [parameter, text] : reader.parameters_) text = Take(values, parameter).value_or(text);
  reader.ReadNode(reader.source_.Root(), node);
  MarkIncluded(node);
  if (node.name.empty()) node.name = *name;
  return values;
}

void BlueprintReader::ReadChild(const pugi::xml_node& element, Blueprint& parent) {
  const std::string path = Substitute(element.attribute("name").value(), element);
  auto steps = SplitWords(path, "/");
  const std::string_view name = steps.empty() ? "" : steps.back();
  auto* siblings = &parent.children;
  // For "panel/title" this descends into "panel", which must exist already; the last step names
  // the child itself.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    const auto step = std::ranges::find(*siblings, steps[i], &Blueprint::name);
    if (step == siblings->end()) Fail(element, fmt::format("name: there is no \"{}\" to add to", steps[i]));
    siblings = &step->children;
  }
  auto child =
      std::ranges::find_if(*siblings, [&](const Blueprint& other) { return other.included && other.name == name; });
  if (child == siblings->end()) child = siblings->insert(child, Blueprint{std::string(name)});
  ReadNode(element, *child);
  Take(child->values, "name");

  const bool removed = Take(child->values, "remove") == "true";
  const auto index = Take(child->values, "index");
  if (!removed && !index) return;
  Blueprint moved = std::move(*child);
  // Taken out first, so the index counts the other siblings: in a, b, c, giving c the index 0
  // makes c, a, b, and 2 is the highest allowed.
  siblings->erase(child);
  if (removed) return;
  const auto position = ParseNumber<std::size_t>(*index);
  if (!position || *position > siblings->size()) Fail(element, "index: not a place among the siblings");
  siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(*position), std::move(moved));
}

std::vector<BlueprintValue> BlueprintReader::ReadValues(const pugi::xml_node& element) const {
  std::vector<BlueprintValue> values;
  const std::string origin = source_.Origin(element);
  for (const auto& attribute : element.attributes()) {
    std::string text = Substitute(attribute.value(), element);
    // An attribute such as "$title" that comes out empty counts as not written, so an included
    // value or default stays; a literal empty text is kept.
    const bool unsetParameter = text.empty() && *attribute.value() != '\0';
    if (!unsetParameter) values.push_back({attribute.name(), std::move(text), origin});
  }
  return values;
}

// A dollar sign before anything but a letter or a brace stands for itself.
std::string BlueprintReader::Substitute(std::string_view text, const pugi::xml_node& element) const {
  std::string result;
  for (auto next = text.begin(); next != text.end();) {
    const char after = *next == '$' && next + 1 != text.end() ? next[1] : '\0';
    const bool braced = after == '{';
    if (!braced && !std::isalpha(static_cast<unsigned char>(after))) {
      result += *next++;
      continue;
    }
    const auto start = next + (braced ? 2 : 1);
    // The longest run of name characters counts: "$w2" means w2, and "${w}2" means w followed by a
    // 2.
    const std::string_view name(start, std::find_if_not(start, text.end(), IsNameCharacter));
    if (braced && (name.end() == text.end() || *name.end() != '}')) Fail(element, "expected ${name}");
    const auto parameter = parameters_.find(name);
    if (parameter == parameters_.end()) Fail(element, fmt::format("there is no parameter \"{}\"", name));
    // Not scanned again, so a dollar sign inside a parameter's text stays as it is.
    result += parameter->second;
    next = name.end() + (braced ? 1 : 0);
  }
  return result;
}

void BlueprintReader::Fail(const pugi::xml_node& element, std::string_view problem) const {
  throw ContentError(fmt::format("{}: {}", source_.Origin(element), problem));
}

}  // namespace engine
