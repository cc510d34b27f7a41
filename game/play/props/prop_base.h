#pragma once

#include "engine/ui/button.h"
#include "game/play/tiles/tile_item_handle.h"

namespace ZtGame {

class GameWindow;

// A button of the prop bar: locked below its level, showing how many are held, or offering one for an ad.
class PropBase : public Component {
 public:
  // A solid level, which is a hard one, has purple buttons.
  void InitProp(GameWindow& window, bool isSolid);
  // Shows what the inventory holds.
  void InitPage();
  // The button's tap.
  virtual void PropFunction() = 0;
  // The tiles that the prop looks at, if it works from the bar.
  virtual TileList GetTileList() const { return {}; }
  // Wiggles the icon to catch the eye.
  void PlayPropTipAnimation();
  void StopPropTipAnimation();

  const int int_dropId;

 protected:
  explicit PropBase(int goodsId) : int_dropId(goodsId) {}

  // What every tap starts with: rests the button for `seconds` and, with none held, offers the ad. Answers whether
  // the prop may go on.
  bool BeginUse(float seconds);
  // Spends one and counts its use.
  void ConsumeDrop();
  // Blocks all taps for a while.
  void SheildClick(float seconds);

  Ref<GameWindow> gameWindow;
  Ref<TileItemManager> tileManager;

 private:
  void OnCreate() override;
  void InitButton();
  void ShowAdPage();
  void ShowAdCallback(bool success);

  Ref<Button> btn_unlock;
  bool bool_noProp = true;
};

}  // namespace ZtGame
