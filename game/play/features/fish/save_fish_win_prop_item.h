#pragma once

#include <optional>

#include "engine/clips/animator.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/data/config/reward_config.h"
#include "game/prelude.h"

namespace ZtGame {

// One face-down reward card of the save-the-fish win dialog, which decides what each card shows.
class SaveFishWinPropItem : public Component {
 public:
  // Turns the card over to show the reward, with the mark of the player's pick if `isSelect`.
  void PlayFanFanAnim(std::optional<RewardItemCfg> param, bool isSelect);
  void PlayCardShake();
  // A prop flies to its button in the level; anything else fades away.
  void PlayMoveBottom();

  Ref<Button> btn;
  // Runs once, when the next flip has ended.
  Action OnComplete;

 private:
  void OnCreate() override;
  void InitUI();
  void FinishFlip(bool isSelect);
  void FlyToButton();

  Ref<Node> object_select;
  Ref<Node> object_effect;
  Ref<Node> object_imageCount;
  Ref<Text> text_count;
  Ref<Image> image_prop;
  Ref<Animator> anitor;
  std::optional<RewardItemCfg> rewardInfo;
};

}  // namespace ZtGame
