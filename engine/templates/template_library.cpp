/*
 * Indexes the content files by lower-case name once, then parses a file on its first Open and
 * reads its blueprint on the first Get. Both results are kept, and a step that throws stores
 * nothing, so the next call tries it again.
 */
#include "engine/templates/template_library.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/templates/blueprint_reader.h"

namespace engine {
namespace {

std::string KeyOf(std::string_view name) {
  std::string key(name);
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
  return key;
}

}  // namespace

TemplateLibrary::TemplateLibrary() {
  for (const std::string_view folder : {"templates", "scenes"}) {
    for (auto& file : ContentFiles::List(folder, ".xml")) {
      Entry& entry = entries_[KeyOf(file.stem().string())];
      // The later file wins, so a scene replaces a template of the same name.
      if (!entry.file.empty()) Log::Error("{} and {} share a name", entry.file.string(), file.string());
      entry.file = std::move(file);
    }
  }
}

// Defined here, where XmlSource is a complete type, as the unique_ptr in Entry needs.
TemplateLibrary::~TemplateLibrary() = default;

bool TemplateLibrary::Has(std::string_view name) const { return entries_.contains(KeyOf(name)); }

std::vector<std::string> TemplateLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [key, entry] : entries_) names.push_back(entry.file.stem().string());
  return names;
}

TemplateLibrary::Entry& TemplateLibrary::Open(std::string_view name) {
  const auto found = entries_.find(KeyOf(name));
  if (found == entries_.end()) throw ContentError(fmt::format("there is no template \"{}\"", name));
  Entry& entry = found->second;
  // An unreadable file becomes empty text, which the XML parser rejects, so it too ends in a
  // ContentError.
  if (!entry.source)
    entry.source = std::make_unique<XmlSource>(entry.file.filename(), ReadFile(entry.file).value_or(""));
  return entry;
}

const Blueprint& TemplateLibrary::Get(std::string_view name) {
  Entry& entry = Open(name);
  if (!entry.blueprint) {
    entry.blueprint = std::make_unique<Blueprint>(BlueprintReader(*this, *entry.source).Read());
    // The file's stem, in its own case, replaces any name attribute of the root.
    entry.blueprint->name = entry.file.stem().string();
  }
  return *entry.blueprint;
}

Blueprint TemplateLibrary::FromText(std::string_view xml) {
  const XmlSource source("text", std::string(xml));
  return BlueprintReader(*this, source).Read();
}

}  // namespace engine
