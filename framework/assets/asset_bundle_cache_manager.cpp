#include "framework/assets/asset_bundle_cache_manager.h"

#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "framework/assets/text_assets.h"
#include "framework/util/string_extention.h"

namespace ZtFramework {
namespace {

constexpr std::string_view kFallbackSprite = "No_Image";

constexpr std::pair<std::string_view, std::string_view> kFontMaterialStyles[] = {
    {"seguisb SDF Material BrownLine", "number"},
    {"seguisb SDF Material GreenLine", "button_green"},
    {"seguisb SDF Material PurpleLine", "button_purple"},
    {"seguisb SDF Material", "light"},
    {"seguisb SDF Material No", "default"}};

}  // namespace

Node& ObjectTemplate::Instantiate(Node& parent) const { return engine::Instantiate(Name, parent); }

Task<> AssetBundleCacheManager::Initialize() {
  co_await LoadFiles();
  co_await EndOfFrame();
}

Task<> AssetBundleCacheManager::LoadCommonImageAtlas() {
  if (!FindSprite(kFallbackSprite)) throw ContentError("the baked sprites are missing");
  co_return;
}

Task<> AssetBundleCacheManager::LoadShareFontAsset() {
  if (!ContentFiles::Find("fonts/main.woff")) throw ContentError("the baked font is missing");
  for (const auto& [material, style] : kFontMaterialStyles) {
    if (!FindTextStyle(style)) throw ContentError(fmt::format("text_styles.json has no style \"{}\"", style));
  }
  co_return;
}

Task<> AssetBundleCacheManager::LoadAtlas(std::string atlas) {
  if (SpritesInAtlas(atlas).empty()) throw ContentError(fmt::format("there is no atlas \"{}\"", atlas));
  co_return;
}

Task<> AssetBundleCacheManager::LoadAtlas(std::vector<std::string> atlases) {
  for (const std::string& atlas : atlases) co_await LoadAtlas(atlas);
}

Task<> AssetBundleCacheManager::LoadFiles() {
  TextAssets::Instance().PreloadTables();
  co_return;
}

const Sprite* AssetBundleCacheManager::GetSpriteSync(std::string_view name) {
  if (const Sprite* sprite = FindSprite(name)) return sprite;
  const auto [standIn, isNew] = standIns_.emplace(name, FindSprite(kFallbackSprite));
  if (isNew) Log::Warning("There is no sprite \"{}\"", name);
  return standIn->second;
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

std::optional<std::string_view> AssetBundleCacheManager::GetFontMaterial(std::string_view name) const {
  const std::string plainName = ReplaceAll(name, " (Instance)", "");
  for (const auto& [material, style] : kFontMaterialStyles) {
    if (material == plainName) return style;
  }
  return std::nullopt;
}

std::optional<TextGradient> AssetBundleCacheManager::GetGradientSync(std::string_view name) const {
  const TextStyle* style = FindTextStyle(name);
  return style ? std::optional(style->fill) : std::nullopt;
}

Task<> AssetBundleCacheManager::AsyncLoadScene(std::string scene) { return LoadScene(std::move(scene)); }

}  // namespace ZtFramework
