/*
 * Builds a library of atlas pages and sprites from the baked index, and answers look-ups by name
 * from it. The constructor is the only place that adds entries; afterwards the maps are only read,
 * so callers can hold on to the pointers they get.
 */
#include "engine/draw/sprite.h"

#include <deque>

#include "engine/core/json_file.h"
#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "engine/draw/texture.h"

namespace engine {
namespace {

Vec2 PairAt(const nlohmann::json& numbers, int first) {
  return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

// The baker's index of atlas pages and sprites.
struct SpriteLibrary : Singleton<SpriteLibrary> {
  SpriteLibrary() {
    ReadJsonFile(ContentFiles::Require("sprites.json"), [this](const nlohmann::json& index) {
      const nlohmann::json& pageList = index.at("pages");
      // Pages must be complete before the first Add, which points sprites at them. Each texture
      // takes just its file's path here.
      for (const auto& page : pageList) pages.emplace_back(ContentFiles::Require(page.at("file").get<std::string>()));
      // The JSON object yields its names in sorted order, which gives each atlas list its order.
      for (const auto& [name, entry] : index.at("sprites").items()) Add(name, entry, pageList);
    });
  }

  void Add(const std::string& name, const nlohmann::json& entry, const nlohmann::json& pageList) {
    const auto page = entry.at("page").get<std::size_t>();
    const Vec2 pageSize = PairAt(pageList.at(page).at("size"), 0);
    // The entry's `rect` is left, top, width and height on the page. A left of 256 and a width of
    // 128 on a page 1024 wide give u from 0.25 to 0.375.
    const Vec2 topLeft = PairAt(entry.at("rect"), 0) / pageSize;
    const Vec2 bottomRight = topLeft + PairAt(entry.at("rect"), 2) / pageSize;
    const auto border = entry.value("border", std::array<float, 4>{});
    sprites[name] = {.name = name,
                     .texture = &pages.at(page),
                     .uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}},
                     .size = PairAt(entry.at("size"), 0),
                     .border = {border[0], border[1], border[2], border[3]}};
    // The atlas list keeps the address of the map's entry, so NameMap must not move entries as
    // more are added.
    atlases[pageList.at(page).at("atlas").get<std::string>()].push_back(&sprites[name]);
  }

  std::deque<Texture> pages;
  NameMap<Sprite> sprites;
  NameMap<std::vector<const Sprite*>> atlases;
};

}  // namespace

const Sprite* FindSprite(std::string_view name) {
  const auto& sprites = SpriteLibrary::Instance().sprites;
  const auto entry = sprites.find(name);
  return entry == sprites.end() ? nullptr : &entry->second;
}

std::vector<const Sprite*> SpritesInAtlas(std::string_view atlas) {
  const auto& atlases = SpriteLibrary::Instance().atlases;
  const auto entry = atlases.find(atlas);
  return entry == atlases.end() ? std::vector<const Sprite*>() : entry->second;
}

}  // namespace engine
