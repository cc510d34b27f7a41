#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "framework/prelude.h"

namespace ZtFramework {

// The packaged tables and level layouts by address, each read at most once. An address is a table's name, or a
// layout's folder prefix and file name.
class TextAssets : public Singleton<TextAssets> {
 public:
  // The path of an address among the content files.
  static std::string ContentPath(std::string_view address);

  void PreloadTables();
  // Null when there is no such asset.
  const std::string* Load(std::string_view address);
  // Null unless it has been loaded.
  const std::string* Cached(std::string_view address) const;

 private:
  NameMap<std::optional<std::string>> texts_;
};

}  // namespace ZtFramework
