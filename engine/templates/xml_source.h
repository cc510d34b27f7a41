#pragma once

#include <pugixml.hpp>
#include <string>

namespace engine {

// A parsed XML file that can say where each of its elements stands.
struct XmlSource {
  // Throws a ContentError when the text is not well-formed.
  XmlSource(std::string fileName, std::string xml);

  // "file:line".
  std::string Origin(const pugi::xml_node& element) const { return OriginOf(element.offset_debug()); }
  pugi::xml_node Root() const { return document_.document_element(); }

 private:
  std::string OriginOf(std::ptrdiff_t offset) const;

  std::string fileName_;
  std::string xml_;
  pugi::xml_document document_;
};

}  // namespace engine
