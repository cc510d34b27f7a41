#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "engine/templates/blueprint.h"

namespace engine {

struct XmlSource;

// Finds template and scene files by name and keeps their blueprints. Errors are ContentErrors.
class TemplateLibrary : public Singleton<TemplateLibrary> {
 public:
  TemplateLibrary();
  ~TemplateLibrary();

  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;
  const Blueprint& Get(std::string_view name);
  Blueprint FromText(std::string_view xml);

 private:
  friend class BlueprintReader;

  struct Entry {
    std::filesystem::path file;
    std::unique_ptr<XmlSource> source;
    std::unique_ptr<Blueprint> blueprint;
  };

  Entry& Open(std::string_view name);

  NameMap<Entry> entries_;
};

}  // namespace engine
