/*
 * Joins the template library to the builder for callers that want nodes from a name or from text.
 * Instantiating creates the components after the whole tree has its fields; loading a scene hands
 * the built tree to the world, and checking stops at building.
 */
#include "engine/templates/templates.h"

#include "engine/core/content_files.h"
#include "engine/scene/world.h"
#include "engine/task/wait.h"
#include "engine/templates/blueprint_builder.h"
#include "engine/templates/template_library.h"

namespace engine {
namespace {

Node& Create(const Blueprint& blueprint, Node& parent) {
  Node& node = BuildBlueprint(blueprint, parent);
  node.CreateComponents();
  return node;
}

}  // namespace

bool HasTemplate(std::string_view name) { return TemplateLibrary::Instance().Has(name); }

Node& Instantiate(std::string_view name, Node& parent) { return Create(TemplateLibrary::Instance().Get(name), parent); }

Node& InstantiateText(std::string_view xml, Node& parent) {
  return Create(TemplateLibrary::Instance().FromText(xml), parent);
}

Task<> LoadScene(std::string name) {
  co_await EndOfFrame();
  World& world = World::Instance();
  // Built beside the old scene, which is not replaced if this throws.
  Node& scene = BuildBlueprint(TemplateLibrary::Instance().Get(name), world.Root());
  scene.Stretch();
  world.ReplaceScene(scene);
}

std::vector<std::string> CheckTemplates() {
  std::vector<std::string> problems;
  Node& bench = World::Instance().Root().AddChild("TemplateCheck");
  // Inactive and doomed from the start, so the trees built below it are not meant to last.
  bench.SetActive(false);
  bench.Destroy();
  for (const std::string& name : TemplateLibrary::Instance().Names()) {
    try {
      BuildBlueprint(TemplateLibrary::Instance().Get(name), bench);
    } catch (const ContentError& error) {
      problems.emplace_back(error.what());
    }
  }
  return problems;
}

}  // namespace engine
