/*
 * Merges the string files into one table and fills in the placeholders of its texts. Localize
 * finds the pattern by key and hands it to FillIn, which goes through it once from left to right.
 * Inserted values are not scanned again, so braces inside them stay as they are.
 */
#include "engine/text/string_table.h"

#include "engine/core/json_file.h"
#include "engine/core/log.h"

namespace engine {
namespace {

const TextArgument* FindArgument(std::string_view placeholder, const TextArguments& arguments) {
  // Arguments without a name have an empty one, which "{}" would otherwise match.
  if (placeholder.empty()) return nullptr;
  if (const auto index = ParseNumber<std::size_t>(placeholder)) {
    return *index < arguments.size() ? &arguments[*index] : nullptr;
  }
  const auto named = std::ranges::find(arguments, placeholder, &TextArgument::name);
  return named == arguments.end() ? nullptr : &*named;
}

}  // namespace

StringTable::StringTable() {
  for (const std::filesystem::path& file : ContentFiles::List("strings", ".json")) {
    ReadJsonFile(file, [&](const nlohmann::json& table) {
      for (const auto& [key, value] : table.items()) {
        if (!value.is_string()) throw ContentError(fmt::format("\"{}\" is not a text", key));
        const std::string text = value.get<std::string>();
        // The first text read for a key stays. A repeat with the same text is no conflict.
        if (entries_.try_emplace(key, text).first->second == text) continue;
        conflicts_.push_back(fmt::format("{}: another file has a different text for \"{}\"", file.string(), key));
      }
    });
  }
}

const std::string* StringTable::Find(std::string_view key) const {
  const auto entry = entries_.find(key);
  return entry == entries_.end() ? nullptr : &entry->second;
}

std::string Localize(std::string_view key, const TextArguments& arguments) {
  if (const std::string* pattern = StringTable::Instance().Find(key)) return FillIn(*pattern, arguments);
  Log::Error("there is no string \"{}\"", key);
  return {};
}

std::string FillIn(std::string_view pattern, const TextArguments& arguments) {
  std::string text;
  while (!pattern.empty()) {
    const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : pattern.npos;
    const TextArgument* argument =
        close == pattern.npos ? nullptr : FindArgument(pattern.substr(1, close - 1), arguments);
    // Without an argument a single byte is copied and the search goes on behind it, so "{{0}" with
    // the value 5 becomes "{5".
    text += argument ? argument->value : pattern.substr(0, 1);
    pattern.remove_prefix(argument ? close + 1 : 1);
  }
  return text;
}

}  // namespace engine
