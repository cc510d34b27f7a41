/*
 * Reads one template per reader: the constructor collects the parameter defaults, Include may
 * replace them, and only then may elements be read.
 */
#pragma once

#include "engine/core/strings.h"
#include "engine/templates/blueprint.h"
#include "engine/templates/xml_source.h"

namespace engine {

class TemplateLibrary;

// Turns one template file into a blueprint.
class BlueprintReader {
 public:
  // `depth` counts the inclusions that led here.
  BlueprintReader(TemplateLibrary& library, const XmlSource& source, int depth = 0);

  Blueprint Read();

 private:
  void ReadNode(const pugi::xml_node& element, Blueprint& node);
  std::vector<BlueprintValue> Include(const pugi::xml_node& element, std::vector<BlueprintValue> values,
                                      Blueprint& node);
  void ReadChild(const pugi::xml_node& element, Blueprint& parent);
  std::vector<BlueprintValue> ReadValues(const pugi::xml_node& element) const;
  std::string Substitute(std::string_view text, const pugi::xml_node& element) const;
  [[noreturn]] void Fail(const pugi::xml_node& element, std::string_view problem) const;

  TemplateLibrary& library_;
  // Held by reference, like the library, so both must outlive the reader.
  const XmlSource& source_;
  int depth_;
  // Text by parameter name; an attribute made of nothing but an empty parameter drops out.
  NameMap<std::string> parameters_;
};

}  // namespace engine
