/*
 * Runs a shell, which stays on the board and gives up its hidden tiles one by one. In normal play
 * PopShellTileCount checks whether a move has freed the shell, and CreateTile then sends a tile
 * out below it. The wand instead takes tiles through MatchCreateTile, which keeps them out of
 * levelRemianTile. Both ways use Release, which updates the count, the manager's list of hidden
 * faces and currentLevelTile together, and both end in HideShell once the count is zero.
 */
#include "game/play/special/tile_item_handle_shell.h"

#include "engine/clips/animator.h"
#include "engine/input/pointer_listener.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/events/zt_event_center.h"
#include "game/data/zt_event_type.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/special/handle_special_tile_manager.h"

namespace ZtGame {

// Finds the parts that SetShellTileCount and CreateTile use, so it must run before them. The tap
// connected here only plays an animation and asks for a vibration; it lets no tile out.
void TileItemHandleShell::ButtonClick() {
  text_number = tra_tileRoot->At<Text>("number");
  tra_tilePar = tra_tileRoot->At("tilePar");
  object_shellbubble = tra_tileRoot->At("shellbubble");
  GetNode().GetOrAdd<PointerListener>().onClick.Connect(this, [this](const PointerEvent&) {
    if (tileManager->bool_isGameOver || !IsLight()) return;
    tipAni->Play("ShellClickAni");
    ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_GAME_VIBRATOR);
  });
}

// The face is stored but not shown: every shell gets the same sprite.
void TileItemHandleShell::SetFillType(int face) {
  image_shadow->SetSprite("battle_icon_s_t1102");
  tileType = face;
}

void TileItemHandleShell::SetShellTileCount(int count) {
  int_tileCount = count;
  text_number->SetText(std::to_string(count));
}

bool TileItemHandleShell::IsPopTile(const TileItemHandle& moved) const {
  if (int_tileCount <= 0 || !IsClickByRemoveTile({&moved.tileNumber, 1})) return false;
  // Any other free tile that overlaps the shell holds it shut, such as one let out earlier that
  // has not been taken yet.
  return std::ranges::none_of(tileManager->levelRemianTile, [this](const TileItemHandle* tile) {
    return tile != this && tile->IsLight() && Overlaps(*tile);
  });
}

void TileItemHandleShell::PopShellTileCount(const TileItemHandle& moved) {
  if (IsPopTile(moved)) CreateTile();
}

TileItemHandle& TileItemHandleShell::Release(int face, int drop) {
  SetShellTileCount(int_tileCount - 1);
  std::vector<int>& hidden = tileManager->handleSpecialTileManager->shellTypeList;
  // A face can be hidden several times, so just one entry goes. A face that is not in the list
  // leaves it as it is.
  if (const auto entry = std::ranges::find(hidden, face); entry != hidden.end()) hidden.erase(entry);

  const PTilePart& part = tileManager->CurrentPart();
  PTileInfo info = part.tiles(tileNumber);
  // The number has to equal the index that the tile gets when it is appended below. With 40
  // entries, numbered 0 to 39, the new tile is 40.
  info.set_tile_number(static_cast<int>(tileManager->currentLevelTile.size()));
  // The copied links are those of the shell. CreateTile builds new ones for a tile that joins the
  // board; one for the wand goes without.
  info.clear_uptile();
  info.clear_downtile();
  info.mutable_pos()->set_y(relativePos.y - drop);
  auto& tile = tileManager->CreateItemBase<TileItemHandle>(*tileManager->tra_tilePar, info, part.layer_minx(),
                                                           part.layer_miny(), "tileItem");
  tile.SetFillType(face);
  tileManager->currentLevelTile.emplace_back(tile);
  return tile;
}

void TileItemHandleShell::CreateTile() {
  tipAni->Play("ShellOpenAni");
  // Switching it off and on starts the bubbles afresh if they are still showing from the last
  // tile.
  object_shellbubble->SetActive(false);
  object_shellbubble->SetActive(true);
  GetNode().SetAsLastSibling();

  TileItemHandle& tile = Release(tileManager->HandleDynamicDifficulty(), kTileSpan);
  tile.HandleTileUpDownInfo();
  tileManager->levelRemianTile.emplace_back(tile);
  tile.MoveOutOfShell(*tra_tilePar, [this, &tile] {
    // Just before the shell, unless the wand has emptied that meanwhile.
    if (GetNode().Parent() == tile.GetNode().Parent()) tile.GetNode().SetSiblingIndex(GetNode().SiblingIndex());
    if (int_tileCount <= 0) HideShell();
  });
}

TileItemHandle& TileItemHandleShell::MatchCreateTile(int face) {
  TileItemHandle& tile = Release(face, 0);
  tile.GetNode().SetLocalPosition(showPos);
  tile.GetNode().SetAsFirstSibling();
  tile.GetNode().SetScale(0.5f);
  if (int_tileCount <= 0) DelayedCall(this, 0.3f, [this] { HideShell(); });
  return tile;
}

void TileItemHandleShell::HideShell() {
  // The landing of its last tile and the wand can both end a shell.
  if (std::erase(tileManager->handleSpecialTileManager->shellItemList, this) == 0) return;
  // Tiles still coming out are children of the shell and would vanish with it, so their moves are
  // finished first. Should a landing call HideShell again, the shell is already off the list and
  // the check above returns.
  for (TileItemHandle* leaving : tra_tilePar->GetAllInChildren<TileItemHandle>()) leaving->FinishBoardMove();
  tileManager->OnclickRemove(*this);
  Node& node = GetNode();
  node.SetParent(*tileManager->tra_clickPar);
  SetCatchesTaps(false);
  TileOnClickBase();
  // The shell shrinks to a third and is then switched off, not destroyed.
  TweenScale(node, 0.33f * scaleSize, 0.1f).OnComplete([this, &node] {
    node.SetActive(false);
    GameEffectManager::Instance().PlayShellBroken(*tileManager->tra_clickPar, node.LocalPosition());
  });
}

}  // namespace ZtGame
