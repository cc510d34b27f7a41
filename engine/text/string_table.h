#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/strings.h"

namespace engine {

// A value for a text's `{0}`, `{1}`... by its position in the list, and for `{name}` when it has a name.
struct TextArgument {
  template <class T>
    requires fmt::is_formattable<T>::value
  TextArgument(const T& value) : value(fmt::to_string(value)) {}

  template <class T>
  static TextArgument Named(std::string name, const T& value) {
    TextArgument argument(value);
    argument.name = std::move(name);
    return argument;
  }

  std::string name;
  std::string value;
};

using TextArguments = std::vector<TextArgument>;

// Every text that the player reads, by key: all files of `content/strings/` in one.
class StringTable : public Singleton<StringTable> {
 public:
  // The one language that the texts are written in.
  static constexpr char kLocaleName[] = "English (en)";

  // Throws a ContentError for a faulty file.
  StringTable();

  // The entry as it is written, or null.
  const std::string* Find(std::string_view key) const;
  const NameMap<std::string>& Entries() const { return entries_; }
  // One line for each key that two files define differently.
  const std::vector<std::string>& Conflicts() const { return conflicts_; }

 private:
  NameMap<std::string> entries_;
  std::vector<std::string> conflicts_;
};

// The entry with its arguments filled in: `Localize("level_num", {27})`. A missing key is logged as an error and
// gives an empty text.
std::string Localize(std::string_view key, const TextArguments& arguments = {});

// Fills in a pattern's placeholders. One that has no argument stays as it is written.
std::string FillIn(std::string_view pattern, const TextArguments& arguments);

}  // namespace engine
