/*
 * Parses XML and turns byte offsets into "file:line" by counting line breaks in the text it keeps.
 */
#include "engine/templates/xml_source.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/content_files.h"

namespace engine {

XmlSource::XmlSource(std::string fileName, std::string xml) : fileName_(std::move(fileName)), xml_(std::move(xml)) {
  const pugi::xml_parse_result result = document_.load_buffer(xml_.data(), xml_.size());
  if (!result) throw ContentError(fmt::format("{}: {}", OriginOf(result.offset), result.description()));
}

std::string XmlSource::OriginOf(std::ptrdiff_t offset) const {
  const auto before = std::string_view(xml_).substr(0, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
  return fmt::format("{}:{}", fileName_, std::ranges::count(before, '\n') + 1);
}

}  // namespace engine
