/*
 * Loads the text styles from one JSON file into a map and answers lookups by name from it. The map
 * is filled in the singleton's constructor and not changed here afterwards, so the pointers handed
 * out stay valid. A file without the default style is refused while loading, which is why
 * DefaultTextStyle can dereference its lookup unchecked.
 */
#include "engine/text/text_style.h"

#include "engine/core/json_file.h"
#include "engine/core/singleton.h"
#include "engine/scene/field_traits.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultStyle = "default";

Color ColorOf(const nlohmann::json& entry, const char* field, Color otherwise) {
  return entry.contains(field) ? ParseValue<Color>(entry.at(field).get<std::string>()) : otherwise;
}

// Only the size is required. The order of the lines matters: the top colour stands in for a
// missing bottom or link colour, and the outline's colour for a missing shadow colour.
TextStyle ReadStyle(const nlohmann::json& entry) {
  TextStyle style;
  style.size = entry.at("size").get<float>();
  style.fill.top = ColorOf(entry, "color", {});
  style.fill.bottom = ColorOf(entry, "bottomColor", style.fill.top);
  style.linkColor = ColorOf(entry, "linkColor", style.fill.top);
  style.outline = entry.value("outline", 0.0f);
  style.outlineColor = ColorOf(entry, "outlineColor", Color::Hex(0));
  style.shadow = entry.value("shadow", 0.0f);
  style.shadowColor = ColorOf(entry, "shadowColor", style.outlineColor);
  return style;
}

struct TextStyles : Singleton<TextStyles> {
  TextStyles() {
    ReadJsonFile(ContentFiles::Require("text_styles.json"), [this](const nlohmann::json& file) {
      for (const auto& [name, entry] : file.items()) byName[name] = ReadStyle(entry);
      if (!byName.contains(kDefaultStyle)) throw ContentError("there is no style \"default\"");
    });
  }

  NameMap<TextStyle> byName;
};

}  // namespace

const TextStyle* FindTextStyle(std::string_view name) {
  const auto& styles = TextStyles::Instance().byName;
  const auto entry = styles.find(name);
  return entry == styles.end() ? nullptr : &entry->second;
}

const TextStyle& DefaultTextStyle() { return *FindTextStyle(kDefaultStyle); }

}  // namespace engine
