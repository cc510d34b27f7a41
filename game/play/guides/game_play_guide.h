#pragma once

#include "engine/task/task.h"
#include "game/play/guides/guide_root_base.h"
#include "game/play/tiles/tile_item_handle.h"

namespace ZtGame {

class GameWindow;

// The first level's tutorial: a hand that taps three tiles, or a bubble that tells how a level is won.
class GamePlayGuide : public GuideRootBase {
 public:
  enum class Type { Match = 1, Win = 2 };
  static constexpr int kTileCount = 3;

  // The tiles that the hand taps, by number; fewer than three when the board has no tutorial.
  static TileList TutorialTiles(const TileItemManager& board);

  void GuidePlay(GameWindow& window, Type type);

 private:
  void OnFrame() override;
  void OnClick() override;
  void OnHidden() override { handLoop_.Cancel(); }

  void TeachMatching();
  void TeachWinning();
  Vec2 PlaceOfTile(int index) const;
  Task<> PlayHandLoop();
  void PlayHandTap();

  Type type_ = Type::Match;
  Ref<GameWindow> gameWindow;
  TileList objList;
  Ref<Image> image_shadow;
  Ref<Node> tra_guideBg;
  Ref<Node> tra_handRoot;
  Task<> handLoop_;
  bool isLeaving_ = false;
};

}  // namespace ZtGame
