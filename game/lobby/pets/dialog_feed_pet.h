#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/clips/skeleton.h"
#include "framework/ui/dialogs/framed_popups.h"
#include "game/data/pets/pet_view_data.h"
#include "game/prelude.h"

namespace ZtGame {

// The records are shared with the caller: its action changes them, and the dialog watches them.
struct EnterFeedPetData {
  // Must have its treasure data.
  std::shared_ptr<PetItemData> PetData;
  std::shared_ptr<const std::vector<FoodItemData>> Foods;
  std::function<void(int foodId)> OnFeedToPetAction;
};

// The pet asks for one food at a time, and every meal adds to its love energy, which drops treasure boxes.
class DialogFeedPet : public Popup3Base {
 public:
  using PopupData = EnterFeedPetData;

  // The number in the names of a food's sprite and node.
  static int FoodImgId(int foodId);

  void SetPopupData(const IPopupData& data) override;

 private:
  void OnFirstFrame() override;

  PetTreasureData& Treasure() const { return castData_.PetData->TreasureData.value(); }
  Node* FoodNode(int number) const;
  void ShowFoods();
  void WatchTreasure();
  // Writes the love energy on the bar and answers the share of the bar that it fills.
  float ShowLoveEnergy();

  void ChangeNeedFoodUI();
  void CheckFeedBtnStatus();
  void CreateTreasureBox(std::string_view animationName);
  void ShowTimeTip();
  void OnShowRewardTipsInTreasure();

  void OnFeedPet();
  void ThrowFood(const Node& dish);
  void Cheer();
  Task<> OnChangeLoveEnergy();

  EnterFeedPetData castData_;
  Ref<Node> realDialogTrans_;
  Ref<Node> foodContainer_;
  Ref<Node> heartEffect_;
  Ref<Node> loveBar_;
  Ref<Node> petNode_;
  Ref<Skeleton> petFigure_;
  int selectFoodId_ = -1;
  Tween happyToRelaxTween_;
};

}  // namespace ZtGame
