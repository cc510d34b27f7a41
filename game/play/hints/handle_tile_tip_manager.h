#pragma once

#include "engine/scene/component_singleton.h"
#include "game/play/tiles/tile_item_handle.h"
#include "platform/date_time.h"

namespace ZtGame {

class GameLightButtonFunction;
class GameWindow;

// Points the player to the props when the bar fills up, shows the streak banner, and runs the light-bulb hint.
class HandleTileTipManager : public ComponentSingleton<HandleTileTipManager> {
 public:
  void InitManager(GameWindow& window, TileItemManager& tileManager);
  // Starts looking for an idle player every two seconds.
  void TimerFunction();
  // Tutorials report here when they end; no hint waits for that.
  void CheckGameProgress() {}

  // After a tap: tips when the bar is nearly full.
  void HandleUsePropTip();
  // Pulses the bar and wiggles one of the props held.
  void PropTipFuntion();
  // Ends the wiggling of props and of hinted tiles.
  void StopPropTipAnimation();

  // The streak banner.
  void StarTipAppear();
  void StarTipDisappear();
  // Counts the banner as shown, so that `IsStarTipDisapplear` tells whether a tap has come since.
  void Reset() { bool_starDisappear = false; }
  bool IsStarTipDisapplear() const { return bool_starDisappear; }

  // The light bulb, which does nothing until `InitLightTip`. Normal play never calls that.

  void InitLightTip();
  // Switches the automatic hints on or off.
  void ChageState();
  void AddLightCount(int count);
  // Shows a hint, if there is one, and spends a bulb on it.
  void LightTip();
  // Makes the tiles that lead to a triple wiggle, and answers whether there were any.
  bool HandleLongTimeNotClickTip();
  // Whether a hint may name the tile.
  bool CanUseTile(const TileItemHandle& tile) const;

 private:
  bool IsPlayUnderWay() const;
  bool IsBarNearlyFull() const;
  // Whether more than `seconds` have passed since both the last tap and `since`; if so, `since` becomes now.
  bool HasBeenIdle(platform::DateTime& since, int seconds) const;
  void InitPropTip();
  void UpdateCheck();
  void TimerPropTip();
  void TimerLightTip();

  Ref<GameWindow> gameWindow;
  Ref<TileItemManager> tileItemManager;
  Tween timeTween_;
  platform::DateTime propTipTime;
  int int_propTipTime = 8;
  bool bool_tipUseProp = false;
  bool bool_propShake = false;
  bool bool_starDisappear = true;

  Ref<GameLightButtonFunction> gameLightButtonFunction;
  platform::DateTime lightTipTime;
  int int_lightTipCount = 0;
  int int_lightTipTime = 10;
  bool lightTipReady_ = false;
  bool bool_autoTip = false;
  bool bool_lightUnlock = false;
  bool bool_tileShake = false;
};

}  // namespace ZtGame
