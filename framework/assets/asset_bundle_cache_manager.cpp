/*
 * Serves assets by name from the engine's own content: sprites, templates, sounds, text files and
 * text styles. The atlas and font tasks check that what they need exists, throwing ContentError if
 * not, and atlas loads also send preload hints for shared texture pages. Atlases loaded as
 * temporary are remembered with the scene current at that time, and CleanAndReset releases them by
 * that scene.
 */
#include "framework/assets/asset_bundle_cache_manager.h"

#include <set>

#include "engine/audio/audio.h"
#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/draw/texture_hints.h"
#include "engine/scene/world.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "engine/text/font.h"
#include "framework/assets/text_assets.h"
#include "framework/util/string_extention.h"

namespace ZtFramework {
namespace {

constexpr std::string_view kFallbackSprite = "No_Image";
constexpr char kCommonAtlas[] = "ui";

// Pairs each font material name with the text style that stands for it. LoadShareFontAsset checks
// the styles and GetFontMaterial looks them up, so a new row needs a matching style in
// text_styles.json.
constexpr std::pair<std::string_view, std::string_view> kFontMaterialStyles[] = {
    {"seguisb SDF Material BrownLine", "number"},
    {"seguisb SDF Material GreenLine", "button_green"},
    {"seguisb SDF Material PurpleLine", "button_purple"},
    {"seguisb SDF Material", "light"},
    {"seguisb SDF Material No", "default"}};

void HintPages(std::string_view atlas, const Signal<Texture&>& hint) {
  // Many sprites can share a page; the set makes sure each page is hinted once.
  std::set<Texture*> pages;
  for (const Sprite* sprite : SpritesInAtlas(atlas)) pages.insert(sprite->texture);
  for (Texture* page : pages) hint.Emit(*page);
}

}  // namespace

void SoundClip::Play() const { Audio::Instance().PlaySound(Name); }

Node& ObjectTemplate::Instantiate(Node& parent) const { return engine::Instantiate(Name, parent); }

Task<> AssetBundleCacheManager::Initialize() {
  co_await LoadFiles();
  // LoadFiles never suspends, so this is the point at which Initialize waits.
  co_await EndOfFrame();
}

Task<> AssetBundleCacheManager::LoadCommonImageAtlas() { return LoadAtlas(kCommonAtlas, /*temporary=*/false); }

// Checking every style here makes a missing one fail during loading instead of at the first text
// that uses it.
Task<> AssetBundleCacheManager::LoadShareFontAsset() {
  if (!ContentFiles::Find("fonts/main.woff")) throw ContentError("the baked font is missing");
  for (const auto& [material, style] : kFontMaterialStyles) {
    if (!FindTextStyle(style)) throw ContentError(fmt::format("text_styles.json has no style \"{}\"", style));
  }
  co_return;
}

Task<> AssetBundleCacheManager::LoadAtlas(std::string atlas, bool temporary) {
  if (SpritesInAtlas(atlas).empty()) throw ContentError(fmt::format("there is no atlas \"{}\"", atlas));
  // A sprite with a page of its own is quick to read, and most are never shown.
  for (const Sprite* sprite : SpritesInAtlas(atlas)) {
    // A uv width of 1 means that the sprite spans its page. A sprite 256 wide on a page of 1024
    // has 0.25, so its page is shared and gets preloaded.
    if (sprite->uv.Size().x < 1) TextureHints::Instance().onPreload.Emit(*sprite->texture);
  }
  // Loading the atlas again as temporary from another scene hands it over to that scene.
  if (temporary) temporaryAtlases_[atlas] = World::Instance().Scene().Name();
  co_return;
}

Task<> AssetBundleCacheManager::LoadAtlas(std::vector<std::string> atlases) {
  // The atlases load one after another, and the first that is missing throws, leaving those after
  // it unloaded.
  for (const std::string& atlas : atlases) co_await LoadAtlas(atlas);
}

Task<> AssetBundleCacheManager::LoadFiles() {
  TextAssets::Instance().PreloadTables();
  co_return;
}

// A missing sprite gets the fallback, remembered under the requested name so that the warning
// appears once per name until CleanAndReset. The result is null when the fallback is missing as
// well.
const Sprite* AssetBundleCacheManager::GetSpriteSync(std::string_view name) {
  if (const Sprite* sprite = FindSprite(name)) return sprite;
  const auto [standIn, isNew] = standIns_.emplace(name, FindSprite(kFallbackSprite));
  if (isNew) Log::Warning("There is no sprite \"{}\"", name);
  return standIn->second;
}

void AssetBundleCacheManager::UnloadBackGround(std::string_view name) const {
  if (const Sprite* sprite = FindSprite(name)) TextureHints::Instance().onRelease.Emit(*sprite->texture);
}

std::optional<ObjectTemplate> AssetBundleCacheManager::GetGameObjectSync(std::string_view name) const {
  if (!HasTemplate(name)) return std::nullopt;
  return ObjectTemplate{std::string(name)};
}

const std::string* AssetBundleCacheManager::GetFileInfoSync(std::string_view name) const {
  return TextAssets::Instance().Load(name);
}

const std::string* AssetBundleCacheManager::GetFileInfo(std::string_view name) const {
  return TextAssets::Instance().Cached(name);
}

void AssetBundleCacheManager::GetSound(std::string_view name,
                                       const std::function<void(std::optional<SoundClip>)>& callback) const {
  // The callback runs before this method returns, with nothing when the sound is unknown.
  callback(Audio::Instance().Has(name) ? std::optional(SoundClip{std::string(name)}) : std::nullopt);
}

Font& AssetBundleCacheManager::GetFontAsset() const { return Font::Instance(); }

std::optional<std::string_view> AssetBundleCacheManager::GetFontMaterial(std::string_view name) const {
  // The suffix marks a copy of a material, so "seguisb SDF Material No (Instance)" still finds
  // "default". The comparison is exact because one name in the table is the beginning of the
  // others.
  const std::string plainName = ReplaceAll(name, " (Instance)", "");
  for (const auto& [material, style] : kFontMaterialStyles) {
    // The returned view points into the constant table, so it outlives the call.
    if (material == plainName) return style;
  }
  return std::nullopt;
}

std::optional<TextGradient> AssetBundleCacheManager::GetGradientSync(std::string_view name) const {
  const TextStyle* style = FindTextStyle(name);
  return style ? std::optional(style->fill) : std::nullopt;
}

Task<> AssetBundleCacheManager::AsyncLoadScene(std::string scene) { return LoadScene(std::move(scene)); }

void AssetBundleCacheManager::CleanAndReset(std::string_view keepScene) {
  // The map is emptied first and the old entries are walked separately, so that kept ones can be
  // put back without disturbing the loop. With "game" kept, atlases loaded in "menu" are released,
  // while those of "game" stay listed for a later call.
  for (const auto& [atlas, scene] : std::exchange(temporaryAtlases_, {})) {
    if (scene == keepScene) {
      temporaryAtlases_[atlas] = scene;
    } else {
      HintPages(atlas, TextureHints::Instance().onRelease);
    }
  }
  standIns_.clear();
}

}  // namespace ZtFramework
