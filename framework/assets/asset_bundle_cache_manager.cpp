#include "framework/assets/asset_bundle_cache_manager.h"

#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "framework/assets/text_assets.h"

namespace ZtFramework {
namespace {

constexpr std::string_view kFallbackSprite = "No_Image";

}  // namespace

Node& ObjectTemplate::Instantiate(Node& parent) const { return engine::Instantiate(Name, parent); }

Task<> AssetBundleCacheManager::Initialize() {
  TextAssets::Instance().PreloadTables();
  co_await EndOfFrame();
}

Task<> AssetBundleCacheManager::LoadCommonImageAtlas() {
  if (!FindSprite(kFallbackSprite)) throw ContentError("the baked sprites are missing");
  co_return;
}

Task<> AssetBundleCacheManager::LoadShareFontAsset() {
  if (!ContentFiles::Find("fonts/main.woff")) throw ContentError("the baked font is missing");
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

Task<> AssetBundleCacheManager::AsyncLoadScene(std::string scene) { return LoadScene(std::move(scene)); }

}  // namespace ZtFramework
