#pragma once

#include "game/play/tiles/tile_item_handle.h"

namespace ZtGame {

// A tile that never enters the bar. While it is free it lets its hidden tiles out below itself, one at a time, and
// after the last one it breaks.
class TileItemHandleShell final : public TileItemHandle {
 public:
  void SetFillType(int face) override;

  int ShellTileCount() const { return int_tileCount; }
  void SetShellTileCount(int count);
  // Whether the move of that tile leaves the shell free, with tiles inside and a clear mouth.
  bool IsPopTile(const TileItemHandle& moved) const;
  void PopShellTileCount(const TileItemHandle& moved);
  // Gives the wand a hidden tile of that face; it never joins the board.
  TileItemHandle& MatchCreateTile(int face);

 private:
  void ButtonClick() override;
  void CreateTile();
  // Takes a hidden face out and makes its tile, `drop` layout units below the shell.
  TileItemHandle& Release(int face, int drop);
  void HideShell();

  Ref<Node> tra_tilePar;
  Ref<Text> text_number;
  Ref<Node> object_shellbubble;
  int int_tileCount = 0;
};

}  // namespace ZtGame
