#pragma once

#include "engine/ui/list_view.h"
#include "framework/ui/dialogs/popup_base.h"
#include "game/data/cards/collection_view_data.h"
#include "game/prelude.h"

namespace ZtGame {

// The card book: the milestone bar over a list with one block of cards for each theme.
class DialogCardCollection : public Popup4Base, public IListSource {
 public:
  void Open(bool reOpen) override;

  int GetNumberOfCells() override { return static_cast<int>(viewData_.ListItemData.size()); }
  float GetCellViewSize(int index) override;
  Node& GetCellView(ListView& list, int index) override;

 private:
  void OnFirstFrame() override { OpenBook().Forget(); }
  Task<> OpenBook();
  void RegisterPropCounters();
  void OnTouchReward();

  Task<> ShowProgressAniamtion();
  void ShowBar(const ProgressAndReward& step);
  Tween FillBar(const ProgressAndReward& step);
  Task<> OpenMilestoneChest(RewardItemCfg reward);
  void ShowPropCounters();
  void HidePropCounters();

  CollectionDialogViewData viewData_;
  Ref<Node> progress_;
  Ref<Node> propContainer_;
};

// Explains the card collection; a tap anywhere closes it.
class DialogCardCollectionTip : public Popup4Base {
 public:
  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }

 private:
  void OnFirstFrame() override;
};

}  // namespace ZtGame
