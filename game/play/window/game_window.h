#pragma once

#include <vector>

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "game/prelude.h"

namespace ZtGame {

class PropBase;

// The heads-up window of a level: top bar, board area, slot bar and props.
class GameWindow : public Component {
 public:
  // Moves the tile parent and the click parent to that height and measures the room for the board from there.
  void UpdateTileParPos(float y);
  // The world position of the eighth slot.
  Vec2 GetEighthGlobalPosition() const;

  Ref<Node> object_CollectReward;
  Ref<Image> ima_CollectProgress;
  Ref<Node> tra_CollectGold;
  Ref<Image> ima_CollectRewardItem;
  Ref<Text> textpro_CollectCount;
  Ref<Node> object_CollectBox;
  Ref<Node> object_CollectRight;
  Ref<Text> textpro_CollectProgress;
  Ref<Node> SteakBg;
  Ref<Node> tra_CirclePos;
  Ref<Node> tra_PropContent;
  Ref<Node> tra_BottomPos;
  Ref<Node> object_LightRoot;
  Ref<Node> tra_SheildClick;
  Ref<Node> tra_GuideRoot;

  // Undo, wand and dice, in this order.
  std::vector<Ref<PropBase>> propList;
};

}  // namespace ZtGame
