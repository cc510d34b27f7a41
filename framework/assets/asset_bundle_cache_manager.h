#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/text/text_style.h"
#include "framework/prelude.h"

namespace engine {
class Font;
}

namespace ZtFramework {

// A template that is known to exist.
struct ObjectTemplate {
  std::string Name;

  Node& Instantiate(Node& parent) const;
};

// A sound that is known to exist.
struct SoundClip {
  std::string Name;

  void Play() const;
};

// The game's door to its assets by name. The engine's libraries do the caching; this adds the preloads and the
// answers for what is missing.
class AssetBundleCacheManager : public Singleton<AssetBundleCacheManager> {
 public:
  // Preloads the tables.
  Task<> Initialize();
  // Preloads the atlas that every screen uses, for good.
  Task<> LoadCommonImageAtlas();
  // Fails when the font or the style of one of the shared font materials is missing.
  Task<> LoadShareFontAsset();
  // Starts reading the atlas's pages in the background, ahead of their first drawing. A temporary atlas belongs to the
  // current scene. Fails when there is no such atlas.
  Task<> LoadAtlas(std::string atlas, bool temporary = true);
  Task<> LoadAtlas(std::vector<std::string> atlases);
  Task<> LoadFiles();

  // Never null: a name without a sprite gives the clear "No_Image" and one warning.
  const Sprite* GetSpriteSync(std::string_view name);
  const Sprite* GetSprite(std::string_view name) { return GetSpriteSync(name); }
  // Null for a missing sprite, so that the caller keeps its current background.
  const Sprite* LoadBackGroundImage(std::string_view name) const { return FindSprite(name); }
  // Gives up the memory of the sprite's page. The sprite stays usable.
  void UnloadBackGround(std::string_view name) const;

  // Without regard to case; nothing when there is no such template.
  std::optional<ObjectTemplate> GetGameObjectSync(std::string_view name) const;
  std::optional<ObjectTemplate> GetGameObject(std::string_view name) const { return GetGameObjectSync(name); }

  // A table or layout; null when there is none.
  const std::string* GetFileInfoSync(std::string_view name) const;
  // The same, but only if it is loaded already.
  const std::string* GetFileInfo(std::string_view name) const;

  // Calls back at once, with nothing when there is no such sound.
  void GetSound(std::string_view name, const std::function<void(std::optional<SoundClip>)>& callback) const;

  Font& GetFontAsset() const;
  // The name of the text style that stands for a font material; nothing for an unknown one.
  std::optional<std::string_view> GetFontMaterial(std::string_view name) const;
  // The fill of the text style of that name.
  std::optional<TextGradient> GetGradientSync(std::string_view name) const;

  // Replaces the current scene. When the task fails, the current scene stays.
  Task<> AsyncLoadScene(std::string scene);
  // Gives up the temporary atlases of all other scenes, and forgets which sprites were missing.
  void CleanAndReset(std::string_view keepScene);

 private:
  // The scene that last asked for each temporary atlas.
  NameMap<std::string> temporaryAtlases_;
  NameMap<const Sprite*> standIns_;
};

}  // namespace ZtFramework
