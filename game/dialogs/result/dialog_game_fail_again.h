#pragma once

#include "game/dialogs/result/dialog_game_result_base.h"

namespace ZtGame {

struct EnterGameFailData {
  TileGameType TileType = TileGameType::Normal;
};

// A fail that no revive can undo: the run's second, or that of a save-the-fish level.
class DialogGameFailAgain final : public DialogGameResultBase {
 public:
  using PopupData = EnterGameFailData;

 private:
  void OnLeftClick() override;
  void OnRightClick() override;
  void InitPage() override;
};

}  // namespace ZtGame
