/*
 * Small helpers with which the lobby's views bind clicks, labels, sprites and progress bars to
 * nodes.
 */
#include "game/lobby/lobby_ui.h"

#include <fmt/format.h>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/ui/components/zt_custom_button.h"

namespace ZtGame {

void BindClick(Node& node, Lifetime owner, Action action) {
  Signal<>& onClick = node.GetOrAdd<ZtCustomButton>().onClick;
  // Views bind again on each refresh; without the clearing, one tap would run the action several
  // times.
  onClick.Clear();
  onClick.Connect(std::move(owner), std::move(action));
}

void ShowChild(const Node& node, std::string_view path, bool shown) {
  // A missing child is skipped, so layouts may leave it out.
  if (Node* child = node.Find(path)) child->SetActive(shown);
}

void BindChild(const Node& node, std::string_view path, std::string_view key) {
  node.At(path).GetOrAdd<Text>().SetKey(key);
}

void SetNativeSprite(const Node& node, std::string_view sprite) {
  Image& image = node.Require<Image>();
  image.SetSprite(AssetBundleCacheManager::Instance().GetSpriteSync(sprite));
  image.SetNativeSize();
}

std::string CountOutOf(int count, int total) { return fmt::format("{}/{}", count, total); }

void ShowProgress(const Node& fill, const Node& label, int count, int total) {
  // 3 of 10 fills 0.3 of the bar. A total of 0 or less leaves it empty instead of dividing by it.
  fill.Require<Image>().SetFillAmount(total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0);
  label.Require<Text>().SetText(CountOutOf(count, total));
}

}  // namespace ZtGame
