/*
 * Fills the page of one theme and plays what follows a win. ChallengeItemRender hands its picture
 * nodes their data and the touch callback; ChallengeImageCellView then dresses the cover of each
 * piece, whose icon, label and click follow from the piece's status. A tap goes back through
 * OnTouchCellAction with the status and level id, so the cells themselves start no level. Both
 * animations take their place from the same numbered cover nodes that SetData fills.
 */
#include "game/lobby/challenge/challenge_cells.h"

#include <algorithm>

#include "engine/draw/image.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/ui/components/zt_custom_button.h"
#include "framework/util/string_extention.h"
#include "framework/util/utility.h"
#include "game/data/challenge/challenge_level_id.h"
#include "game/data/transform_asset_manager.h"
#include "game/dialogs/animation/animation_mobo_manager.h"

namespace ZtGame {
namespace {

constexpr char kChest[] = "TreasureChest";
constexpr float kChestScale = 0.5f;
constexpr float kBeforeChestSeconds = 0.1f;
constexpr float kChestRestSeconds = 0.2f;
constexpr float kCoverShiverSeconds = 0.7f;

struct CoverLook {
  const char* icon;
  const char* label;
  const char* material;
};

// The label is a text key and the material a font asset name; ShowFragment resolves both. Lock,
// UnKnow and whatever else has no case of its own share the default look.
CoverLook LookOf(EnumFragmentStatus status) {
  static constexpr char kBrown[] = "seguisb SDF Material BrownLine";
  switch (status) {
    case EnumFragmentStatus::FreeToPlay: return {"Challenge_Play", "play", "seguisb SDF Material GreenLine"};
    case EnumFragmentStatus::AdToPlay: return {"Challenge_AD", "early_access", "seguisb SDF Material PurpleLine"};
    case EnumFragmentStatus::WaitTimeToPlay: return {"Challenge_Lock", "play_in_time", kBrown};
    default: return {"Challenge_Lock", "locked", kBrown};
  }
}

}  // namespace

// Covers are counted from 1, so position 1 is the node "1_Mask". SetData counts by list order
// while the animations pass a fragment id, so pieces have to be listed by id, starting at 1.
Node& ChallengeImageCellView::Cover(int position) const { return GetNode().At(std::to_string(position) + "_Mask"); }

void ChallengeImageCellView::SetData(const UIThemeImageData& data, int index) {
  const Node& cell = GetNode();
  // A picture without pieces counts as complete too, since all_of holds for an empty range.
  const bool complete = std::ranges::all_of(data.FragmentItemDatas, &UIFragmentItemData::FragmentFinished);
  cell.At<Image>("week_holder").SetSprite(ChallengePictureName(data.ThemeId, index));
  cell.At("Challenge_Picture_Line1").SetActive(!complete);
  cell.At("Challenge_Picture_Line2").SetActive(!complete);
  cell.At("rewards").SetActive(data.ShowChest);
  cell.At<Text>("rewards/ChestNo").SetText(data.FinishedCount);
  int position = 0;
  for (const UIFragmentItemData& fragment : data.FragmentItemDatas) {
    ShowFragment(Cover(++position), fragment, ToText({data.ThemeId, data.ImageId, fragment.FragmentId}));
  }
}

void ChallengeImageCellView::ShowFragment(Node& cover, const UIFragmentItemData& fragment, std::string levelId) {
  const EnumFragmentStatus status = fragment.FragmentStatus;
  const CoverLook look = LookOf(status);
  // A piece that is waiting for its time also gets the "next" cover, although its icon is a lock.
  const bool isNext = status != EnumFragmentStatus::Lock && status != EnumFragmentStatus::UnKnow;
  cover.Require<Image>().SetSprite(isNext ? "Challenge_Cover_Next" : "Challenge_Cover");
  cover.SetActive(status != EnumFragmentStatus::UnKnow);

  auto& icon = cover.At<Image>("icon");
  icon.SetSprite(look.icon);
  icon.SetNativeSize();
  Signal<>& onClick = cover.At<ZtCustomButton>("icon").onClick;
  // SetData can run again on the same node. Without this, one tap would also report the level of
  // the earlier fill.
  onClick.Clear();
  onClick.Connect(this, [this, status, levelId = std::move(levelId)] { OnTouchCellAction(status, levelId); });

  auto& label = cover.At<Text>("txt");
  // The label wraps, but not inside the time.
  label.SetKey(look.label, {ReplaceAll(Utility::FormatGameTime(fragment.EndDateTimeToFreePlay), " ", "\u00A0")});
  // If the material can't be had, the label keeps the style it has.
  if (const auto style = AssetBundleCacheManager::Instance().GetFontMaterial(look.material)) label.SetStyle(*style);
}

void ChallengeImageCellView::PlayUncoverAnimation(int fragmentId) {
  Node& cover = Instantiate("ChallengeWonCover", GetNode());
  cover.SetLocalPosition(Cover(fragmentId).LocalPosition());
  DelayedCall(cover, kCoverShiverSeconds, [&cover] { Instantiate("FxSparkleBurst", cover); });
}

Task<> ChallengeImageCellView::PlayGotChestBoxAnimation(int fragmentId, EventDataCollectionUserAsset rewards) {
  AnimationMoboManager& hub = AnimationMoboManager::Instance();
  // The chest hangs on the layer of the animation hub, not on this picture, so its place is
  // carried over in world coordinates.
  const Ref<Node> chest = Instantiate(kChest, hub.Layer());
  chest->SetWorldPosition(Cover(fragmentId).WorldPosition());
  chest->SetScale(kChestScale);
  // The layer outlives the scene, and the chest must not.
  GetNode().onDestroy.Connect(chest, [chest] { chest->Destroy(); });
  co_await Delay(kChestRestSeconds);
  // kChest is both the template's name and the key under which the chest is registered. That
  // happens before the hub is handed the rewards.
  TransformAssetManager::Instance().SetTransform(kChest, chest);
  co_await hub.OnCollectionGoodsFromEvent(std::move(rewards));
}

ChallengeImageCellView* ChallengeItemRender::Picture(int imgCellIndex) const {
  return GetNode().Find<ChallengeImageCellView>("cell" + std::to_string(imgCellIndex + 1));
}

void ChallengeItemRender::SetData(const ChallengeWeek& data, const FragmentTouch& onTouch) {
  // The page's nodes set the number of pictures: the loop ends at the first missing "cellN", and
  // the week must hold at least as many entries. Picture 0 is the node "cell1" and gets index 1.
  for (int i = 0; ChallengeImageCellView* picture = Picture(i); ++i) {
    picture->OnTouchCellAction = onTouch;
    picture->SetData(data.at(i), i + 1);
  }
}

Task<> ChallengeItemRender::PlayGotChestBoxAnimation(int imgCellIndex, int fragmentId,
                                                     EventDataCollectionUserAsset rewards) {
  co_await Delay(kBeforeChestSeconds);
  if (auto* picture = Picture(imgCellIndex)) co_await picture->PlayGotChestBoxAnimation(fragmentId, std::move(rewards));
}

}  // namespace ZtGame
