/*
 * Turns addresses into content paths and keeps the outcome of each read in one map. Load fills the
 * map and Cached only looks into it, so both give pointers into the same entries.
 */
#include "framework/assets/text_assets.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/content_files.h"

namespace ZtFramework {

std::string TextAssets::ContentPath(std::string_view address) {
  constexpr std::pair<std::string_view, std::string_view> kLayoutFolders[] = {
      {"Assets/TileDatasNew/", "map"}, {"Assets/TileDatas/", "challenge"}, {"LevelData/", "authoring"}};
  // "LevelData/Level5.bytes" becomes "levels/authoring/Level5.bytes"; an address without a known
  // prefix, such as "clientconfig", becomes "tables/clientconfig.json".
  for (const auto& [prefix, folder] : kLayoutFolders) {
    if (address.starts_with(prefix)) return fmt::format("levels/{}/{}", folder, address.substr(prefix.size()));
  }
  return fmt::format("tables/{}.json", address);
}

void TextAssets::PreloadTables() {
  for (const std::filesystem::path& file : ContentFiles::List("tables", ".json")) Load(file.stem().string());
}

const std::string* TextAssets::Load(std::string_view address) {
  // A missing file is kept as an empty optional, so it is not looked for again.
  if (!texts_.contains(address)) texts_.emplace(address, ContentFiles::Read(ContentPath(address)));
  return Cached(address);
}

const std::string* TextAssets::Cached(std::string_view address) const {
  const auto found = texts_.find(address);
  return found != texts_.end() && found->second ? &*found->second : nullptr;
}

}  // namespace ZtFramework
