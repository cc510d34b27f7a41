/*
 * Shows one of two lessons, matching or winning, in a speech bubble. Matching lifts the tutorial
 * tiles above a shadow and loops a pointing hand over them; winning shows only the text and also
 * closes once the board is empty. GuidePlay has to come first, as it sets the window that the
 * lessons and OnFrame read. OnClick undoes the lift and fades the guide out.
 */
#include "game/play/guides/game_play_guide.h"

#include "engine/clips/animator.h"
#include "engine/clips/skeleton.h"
#include "engine/input/input.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "game/data/ids/asset_names.h"
#include "game/levelgen/game_scene_config_mgr.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

// Three tiles take the orders 8, 9 and 10, which leaves the hand at 11 on top.
constexpr int kFirstTileOrder = 8;
constexpr int kHandOrder = 11;
constexpr float kBubbleBelowTiles = 230;
constexpr float kShadowAlpha = 0.75f;
constexpr float kShadowFadeTime = 0.3f;
constexpr float kWinReadingTime = 2;

constexpr float kHandGrowTime = 0.3f;
constexpr float kHandTapTime = 0.5f;
constexpr float kHandMoveTime = 0.2f;
constexpr float kHandRestTime = 1;

}  // namespace

// Keeps the remaining tiles that the level's row lists, sorted by number and cut to `kTileCount`.
// With a count of three, tiles 9, 2, 7 and 5 give 2, 5 and 7. A level without a row gives an empty
// list.
TileList GamePlayGuide::TutorialTiles(const TileItemManager& board) {
  const NormalLevelConstFill* row = GameSceneConfigMgr::Instance().LevelConstHandle(board.int_currentFillId);
  if (!row) return {};
  TileList tiles = TilesWhere(board.levelRemianTile, [row](const TileItemHandle& tile) {
    return std::ranges::count(row->HandleTileList, tile.tileNumber) > 0;
  });
  std::ranges::sort(tiles, {}, [](const Ref<TileItemHandle>& tile) { return tile->tileNumber; });
  if (tiles.size() > kTileCount) tiles.resize(kTileCount);
  return tiles;
}

void GamePlayGuide::GuidePlay(GameWindow& window, Type type) {
  gameWindow = window;
  type_ = type;
  image_shadow = GetNode().At<Image>("Shadow");
  tra_guideBg = GetNode().At("GuideBg");
  Node& mask = GetNode().At("mask");
  mask.SetActive(true);
  mask.SetAsLastSibling();
  DelayedCall(mask, kBubbleReadingTime, [&mask] { mask.SetActive(false); });
  type == Type::Match ? TeachMatching() : TeachWinning();
  ShowBubble(*tra_guideBg);
}

void GamePlayGuide::TeachMatching() {
  objList = TutorialTiles(*gameWindow->tileManager);
  int order = kFirstTileOrder;
  for (const Ref<TileItemHandle>& tile : objList) {
    tile->bool_isClick = true;
    tile->SetCanvasSortingOrder(true, order++);
  }
  image_shadow->SetCatchesPointer(true);
  image_shadow->SetAlpha(kShadowAlpha);
  // Sits below the second tile, so `objList` needs at least two tiles here, and PlayHandLoop needs
  // three.
  tra_guideBg->SetLocalPosition({0, PlaceOfTile(1).y - kBubbleBelowTiles});
  tra_guideBg->At<Text>("GuideTip").SetKey("guide_match");
  GameBuryingPointManager::Instance().GameStep(GameStepEnum::GuideLevel1Start);

  tra_handRoot = Instantiate(Common::GUIDEHAND, GetNode());
  Highlight(*tra_handRoot, kHandOrder);
  handLoop_ = PlayHandLoop();
  AllowClosingAfter(kBubbleReadingTime);
}

void GamePlayGuide::TeachWinning() {
  image_shadow->GetNode().SetActive(false);
  tra_guideBg->At<Text>("GuideTip").SetKey("guide_win");
  AllowClosingAfter(kWinReadingTime);
}

Vec2 GamePlayGuide::PlaceOfTile(int index) const {
  return GetNode().ScreenToLocal(objList.at(index)->GetNode().ScreenPosition());
}

Task<> GamePlayGuide::PlayHandLoop() {
  // Read once, so the hand would not follow a tile that moved later.
  const std::array<Vec2, kTileCount> places{PlaceOfTile(0), PlaceOfTile(1), PlaceOfTile(2)};
  // Has no end of its own. One round takes 3.5 seconds: 0.3 to grow, three taps of 0.5, two moves
  // of 0.2, 0.3 to shrink and 1 of rest.
  for (;;) {
    tra_handRoot->SetLocalPosition(places[0]);
    tra_handRoot->SetScale(0);
    co_await TweenScale(tra_handRoot, 1, kHandGrowTime);
    for (int i = 0; i < kTileCount; ++i) {
      if (i > 0) co_await TweenMove(tra_handRoot, Space::Local, places[i], kHandMoveTime);
      PlayHandTap();
      co_await Delay(kHandTapTime);
    }
    co_await TweenScale(tra_handRoot, 0, kHandGrowTime);
    co_await Delay(kHandRestTime);
  }
}

void GamePlayGuide::PlayHandTap() {
  tra_handRoot->At<Animator>("guide_light").Play("guide_light");
  tra_handRoot->At<Skeleton>("hand").SetAnimation("hand", /*loop=*/false);
}

void GamePlayGuide::OnFrame() {
  if (!gameWindow) return;
  // The first press makes the shadow stop catching the pointer, and nothing here turns that on
  // again.
  if (Input::Instance().IsHeld()) image_shadow->SetCatchesPointer(false);
  if (type_ == Type::Win && gameWindow->tileManager->levelRemianTile.empty()) return OnClick();
  GuideRootBase::OnFrame();
}

void GamePlayGuide::OnClick() {
  // An empty board calls this in every frame, so the flag lets only the first call through.
  if (std::exchange(isLeaving_, true)) return;
  for (const Ref<TileItemHandle>& tile : objList) {
    tile->SetCanClick();
    // Takes back the raised drawing order that TeachMatching gave the tile.
    tile->SetCanvasSortingOrder(false, 0);
  }
  TweenAlpha(image_shadow, 0, kShadowFadeTime);
  TweenAlpha(tra_handRoot, 0, kShadowFadeTime);
  Dismiss(*tra_guideBg);
}

}  // namespace ZtGame
