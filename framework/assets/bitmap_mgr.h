#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/draw/texture.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace ZtFramework {

// Owns the one picture that was last rendered for each text-bitmap component.
class BitmapMgr : public Singleton<BitmapMgr> {
 public:
  // Null unless the component's picture shows that text.
  const Picture* GetTexture2D(const Component& component, std::string_view text) const {
    const auto found = entries_.find(&component);
    return found != entries_.end() && found->second.text == text ? found->second.picture.get() : nullptr;
  }
  // Destroys the component's previous picture.
  void CacheTexture2D(const Component& component, std::string text, std::unique_ptr<Picture> picture) {
    entries_[&component] = {std::move(text), std::move(picture)};
  }
  void DestroyCache(const Component& component) { entries_.erase(&component); }

 private:
  struct Entry {
    std::string text;
    std::unique_ptr<Picture> picture;
  };

  std::map<const Component*, Entry> entries_;
};

}  // namespace ZtFramework
