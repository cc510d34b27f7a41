/*
 * Decides when each tutorial of a level is due and builds it over the game window. IsNeedGuide
 * tests the board, the level data or the player's progress, and every task but GuidePlayTask also
 * asks WasShown. The bubble tasks highlight parts of the window, call InitPage and then PointAt,
 * and leave an onclick that undoes the highlights once the bubble has gone. The matching lesson
 * hands its completion action to a guide object, while the star lesson calls it after a popup.
 */
#include "game/play/guides/guide_tasks.h"

#include "engine/tween/tweens.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/game_scene_config_mgr.h"
#include "game/lobby/icons/dialog_star_box_tip.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/guides/game_play_guide.h"
#include "game/play/guides/guide_common_root.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

constexpr int kPlayLevel = 1;
constexpr int kStarLevel = 2;
// Players beyond this level have found the light bulb and the pet by themselves.
constexpr int kLastBeginnerLevel = 29;
// The lowest sorting order of what a tutorial highlights.
constexpr int kHighlightOrder = 7;

// Where each bubble stands, from the height of what it explains.
constexpr Vec2 kFishBubble{0, 440};
constexpr Vec2 kCollectBubble{0, -250};
constexpr Vec2 kLightBubble{115, 50 + 125};  // Its tail ends 50 above the button's centre.
constexpr Vec2 kPetBubble{70, 0};

// By save mode.
struct FishTip {
  std::string_view key;
  std::string_view picture;
};
// The index is the value that SaveMode returns, so a new mode needs its entry at the matching
// place.
constexpr std::array<FishTip, 3> kFishTips{{{"help_fish_des", "SpecialLevel_Key"},
                                            {"help_fish_water", "SpecialLevel_WaterBarrel"},
                                            {"help_fish_battle", "SpecialLevel_Bottle"}}};

// Only the height follows the node; x stays 0 until the caller adds an offset.
Vec2 AtHeightOf(const GuideCommonRoot& bubble, const Node& node) { return {0, bubble.PlaceOf(node).y}; }

// This asks for the player's own progress, not the level on the board: 29 still counts as a
// beginner, 30 does not.
bool IsBeginner() { return UserCacheMgr::Instance().GetCurrentLevel() <= kLastBeginnerLevel; }

// Highlights one part of the window for as long as the bubble speaks of it.
void Present(GuideCommonRoot& bubble, Node& part, std::string_view key, Vec2 offset) {
  Highlight(part, kHighlightOrder);
  bubble.InitPage(key, AtHeightOf(bubble, part) + offset);
  bubble.PointAt(part);
  // The action runs long after this function has returned, so it keeps its own Ref to the part.
  bubble.onclick = [part = Ref<Node>(part)] { Unhighlight(*part); };
}

}  // namespace

GuidePlayTask::GuidePlayTask(Action onComplete)
    : GameGuideTask(std::move(onComplete), GameLocalPrefKeys::KEY_GAME_GUIDE_LEVEL1) {}

// WasShown is not asked here, so on level 1 the GuidePlay flag alone decides, and the lesson can
// be given more than once.
bool GuidePlayTask::IsNeedGuide() const { return tileManager->LevelId() == kPlayLevel && tileManager->GuidePlay; }

void GuidePlayTask::Build() {
  GameBuryingPointManager::Instance().GameStep(GameStepEnum::GuideLevel1Start);
  // The hand needs three tiles to tap, so a board that yields fewer gets no guide object.
  if (GamePlayGuide::TutorialTiles(*tileManager).size() < GamePlayGuide::kTileCount) return;
  auto& guide = CreateObj("GuidePlayRoot").Add<GamePlayGuide>();
  guide.GuidePlay(*gameWindow, GamePlayGuide::Type::Match);
  guide.onGuideComplete = onGuideComplete;
}

GuideStarTask::GuideStarTask(Action onComplete)
    : GameGuideTask(std::move(onComplete), GameLocalPrefKeys::KEY_GAME_GUIDE_STAR) {}

bool GuideStarTask::IsNeedGuide() const {
  return tileManager->IsMapLevel() && tileManager->LevelId() == kStarLevel && !WasShown();
}

Task<> GuideStarTask::Explain() {
  // Build does not wait for this coroutine. There is no bubble whose closing could report the end,
  // so the completion action is called here once the wait is over.
  co_await PopupMgr::Instance().WaitOpen<DialogStarBoxTip>();
  onGuideComplete();
}

GuideSaveFishTask::GuideSaveFishTask(Action onComplete)
    : GameGuideTask(std::move(onComplete), GameLocalPrefKeys::KEY_GAME_GUIDE_SAVEFISH) {}

bool GuideSaveFishTask::IsNeedGuide() const {
  return tileManager->gameData->GameFeature == EnumGameFeature::SaveFish && !WasShown();
}

int GuideSaveFishTask::SaveMode() const {
  const MapGameLevelConfig* level = GameMapDataManager::Instance().GetMapGameLevelConfig(tileManager->LevelId());
  const auto* row = level ? GameSceneConfigMgr::Instance().GetSaveFishKeyConfig(level->SaveFishLevelId) : nullptr;
  // Mode 1 picks the water text and mode 2 the battle text. A missing level or row, a negative
  // mode, or one of 3 and above falls back to entry 0, which keeps the index inside kFishTips.
  return row && row->SaveMode > 0 && row->SaveMode < std::ssize(kFishTips) ? row->SaveMode : 0;
}

void GuideSaveFishTask::Build() {
  // The fish part is the first child of tra_ExtendPart; without one there is nothing to explain.
  if (gameWindow->tra_ExtendPart->ChildCount() == 0) return;
  Node& fish = gameWindow->tra_ExtendPart->Child(0);
  // The highlights take orders 7 to 9, with the bottom bar on top. They have to stay below 10, the
  // order at which InitPage draws the bubble.
  Highlight(fish.At("SaveFishNodeRoot"), kHighlightOrder);
  Highlight(fish.At("TimeRoot"), kHighlightOrder + 1);
  Highlight(*gameWindow->object_FishUp, kHighlightOrder + 1);
  Highlight(*gameWindow->tra_BottomPos, kHighlightOrder + 2);
  // The mask is on only while the bubble is up; the action below holds this Ref to switch it off
  // again.
  const Ref<Node> mask = fish.At("TimeRoot/Mask");
  mask->SetActive(true);

  GuideCommonRoot& bubble = CreateBubble();
  const FishTip& tip = kFishTips[SaveMode()];
  bubble.InitPage(tip.key, AtHeightOf(bubble, *gameWindow->tra_BottomPos) + kFishBubble, tip.picture);
  bubble.PointAt(fish.At("SaveFishNodeRoot"));
  bubble.onclick = [window = gameWindow, mask] {
    mask->SetActive(false);
    // Visiting the part reaches the highlighted nodes of the fish without naming them, and
    // Unhighlight skips a node that has no canvas.
    window->tra_ExtendPart->Visit(Unhighlight);
    Unhighlight(*window->tra_BottomPos);
    Unhighlight(*window->object_FishUp);
  };
}

GuideCollectTask::GuideCollectTask(Action onComplete)
    : GameGuideTask(std::move(onComplete), GameLocalPrefKeys::KEY_GAME_GUIDE_COLLECT) {}

bool GuideCollectTask::IsNeedGuide() const {
  return tileManager->handleSpecialTileManager->gameCollectEvent && !WasShown();
}

void GuideCollectTask::Build() {
  Highlight(*gameWindow->object_CollectReward, kHighlightOrder);
  gameWindow->object_CollectReward->SetActive(true);
  GuideCommonRoot& bubble = CreateBubble();
  bubble.InitPage("gold_des", AtHeightOf(bubble, *gameWindow->tra_CollectGold) + kCollectBubble);

  // The list is kept by the closing action too, so that the same tiles can be put back later.
  const TileList lifted = TilesWhere(tileManager->levelRemianTile, [](const TileItemHandle& tile) {
    return tile.goldStepCount > 0 && tile.order == 0;
  });
  std::vector<const Node*> shown;
  for (const Ref<TileItemHandle>& tile : lifted) {
    shown.push_back(&tile->GetNode());
    tile->FinishBoardMove();
    tile->SetCanClick();
    // Under the bubble's node the tiles are drawn with the tutorial instead of with the board,
    // which the shade covers.
    tile->GetNode().SetParent(bubble.GetNode());
    tile->GetNode().SetSiblingIndex(1);  // Above the shade and below the bubble.
  }
  // The bubble must reach its final height before the tail is aimed. If it had to pass a tile, the
  // tail points at the last one passed, otherwise at the gold counter.
  const Node* tileAbove = bubble.KeepClearOf(std::move(shown));
  bubble.PointAt(tileAbove ? *tileAbove : *gameWindow->tra_CollectGold);
  bubble.onclick = [window = gameWindow, lifted, layer = &bubble.GetNode()] {
    for (const Ref<TileItemHandle>& tile : lifted) {
      // The lifted tiles can be clicked, so by now one may be gone or have another parent. Only
      // those still on the tutorial's layer go back to the board.
      if (!tile || tile->GetNode().Parent() != layer) continue;
      tile->GetNode().SetParent(*window->tra_TilePar);
      // The place among siblings depends on the parent, so it is set after the tile has returned
      // to tra_TilePar.
      tile->HandleGameObjectSibling();
    }
    Unhighlight(*window->object_CollectReward);
  };
}

GuideLightTask::GuideLightTask(Action onComplete)
    : GameGuideTask(std::move(onComplete), GameLocalPrefKeys::KEY_GAME_GUIDE_LIGHT) {}

bool GuideLightTask::IsNeedGuide() const { return IsBeginner() && !WasShown(); }

void GuideLightTask::Build() { Present(CreateBubble(), *gameWindow->object_LightRoot, "tip_des", kLightBubble); }

GuidePetTask::GuidePetTask(Action onComplete)
    : GameGuideTask(std::move(onComplete), GameLocalPrefKeys::KEY_GAME_GUIDE_PET) {}

bool GuidePetTask::IsNeedGuide() const {
  // A PetId outside the Pets range counts as no pet, and a level with a fish to save skips this
  // lesson even if it has a pet.
  const IGameSceneData& data = *tileManager->gameData;
  return IsBeginner() && EnumGoodTypeRange::Pets.IsIn(data.PetId) && data.GameFeature != EnumGameFeature::SaveFish &&
         !WasShown();
}

void GuidePetTask::Build() { Present(CreateBubble(), *gameWindow->object_PetRoot, "pet_des_2", kPetBubble); }

}  // namespace ZtGame
