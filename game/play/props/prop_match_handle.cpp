/*
 * Carries out the wand in three steps: DataRid picks a face and how many tiles it lacks,
 * SelectTiles finds them on the board or has shells produce them, and one MatchFunction coroutine
 * per tile sends a spark to it and moves it off. The coroutines run side by side, staggered by
 * their index, and the click shield covers the time they take.
 */
#include "game/play/props/prop_match_handle.h"

#include <algorithm>

#include "engine/clips/animator.h"
#include "engine/core/random.h"
#include "engine/task/wait.h"
#include "framework/audio/game_audio_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/board/match_move.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/props/prop_rules.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/special/tile_item_handle_shell.h"

namespace ZtGame {
namespace {

// With three tiles the sparks start at 0, 0.3 and 0.6 s and fly for 0.5 s, so the last lands at
// about 1.1 s, within the 1.5 s shield.
constexpr float kPullInterval = 0.3f;
constexpr float kSparkSeconds = 0.5f;

}  // namespace

void PropMatchHandle::PropFunction() {
  if (!BeginUse(1) || tileManager->levelRemianTile.empty()) return;
  // A bar of {4, 4, 7} gives face 4 with one tile lacking, a bar of {7} gives face 7 with two, and
  // an empty bar gives a face of the board with three.
  const auto target = DataRid(FacesOf(tileManager->ValidBarTiles()), FacesOf(tileManager->levelRemianTile));
  if (!target) return;
  UserCacheMgr::Instance().UpdateLevelDataWithMatch(tileManager->LevelId());
  ConsumeDrop();
  const TileList selectList = SelectTiles(target->face, target->count);
  if (selectList.empty()) return;

  for (int i = 0; i < std::ssize(selectList); ++i) MatchFunction(selectList[i], i).Forget();
  UserBehaviorMgr::Instance().ClickProp(int_dropId, NumbersOf(selectList));
  SheildClick(1.5f);
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::prop_wand);
  GameEffectManager::Instance().PlayTileMagent(GetNode(), Vec2{0}, 0.5f);
}

// Shuffles the tiles that no squid covers and appends the others. For two tiles, with one in the
// open and two under squids, it returns the open one and the first of the others. The early size
// check ensures that the final resize only shortens the list.
TileList PropMatchHandle::SelectTiles(int face, int count) {
  TileList tiles = TilesWhere(tileManager->levelRemianTile, [&](const auto& tile) { return tile.tileType == face; });
  if (std::ssize(tiles) < count) return CompleteFromShells(std::move(tiles), face, count);
  const auto underSquid = [&](const auto& tile) { return tileManager->handleSpecialTileManager->IsUnderSquid(tile); };
  // Must be taken before `tiles` is narrowed on the next line, or the tiles under squids would be
  // lost.
  const TileList lastResort = TilesWhere(tiles, underSquid);
  tiles = TilesWhere(tiles, std::not_fn(underSquid));
  Random::Shuffle(tiles);
  tiles.insert(tiles.end(), lastResort.begin(), lastResort.end());
  tiles.resize(count);
  return tiles;
}

TileList PropMatchHandle::CompleteFromShells(TileList selection, int face, int count) {
  const HandleSpecialTileManager& special = *tileManager->handleSpecialTileManager;
  // Checked before any shell is touched: with one tile on the board and one in the shells, a need
  // for three ends here and no shell gives anything up.
  if (std::ranges::count(special.shellTypeList, face) + std::ssize(selection) < count) return {};
  while (std::ssize(selection) < count) {
    // The shell is chosen anew for each tile, by how many tiles it holds. The new tile goes to the
    // front and is therefore pulled first.
    const auto fullest = std::ranges::max_element(special.shellItemList, {}, &TileItemHandleShell::ShellTileCount);
    selection.insert(selection.begin(), (*fullest)->MatchCreateTile(face));
  }
  return selection;
}

Task<> PropMatchHandle::MatchFunction(Ref<TileItemHandle> tile, int index) {
  // Claims the tile before the first wait, as later ones in the row wait up to 0.6 s for their
  // turn.
  tile->ReserveForWand();
  co_await Delay(static_cast<float>(index) * kPullInterval);
  // The tile may be gone after a wait, so it is tested here and again once the spark has arrived.
  if (!tile) co_return;
  const Ref<Node> spark = GameEffectManager::Instance().GetMatchEffect(GetNode());
  if (!co_await spark->GetOrAdd<MatchMove>().Move(kSparkSeconds, tile->showPos) || !tile) co_return;
  spark->At<Animator>("Star").Play("pop_out");
  tile->GetNode().SetParent(*tileManager->tra_clickPar);
  tile->GetNode().SetAsFirstSibling();
  tile->MatchMove();
  tileManager->handleSpecialTileManager->SquidLeave(tile->tileNumber);
}

}  // namespace ZtGame
