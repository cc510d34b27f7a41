#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/text/text.h"
#include "framework/ui/dialogs/popup_base.h"
#include "game/data/config/reward_config.h"
#include "game/prelude.h"

namespace ZtGame {

class PropAdReward;
class SaveFishWinPropItem;

struct DialogGameSaveFishWinData {
  // One card each.
  std::vector<RewardItemCfg> rewardList;
};

// The index of the reward that the player's pick will turn up: the last pet egg, or else a draw by the goods' weights,
// or else the first.
int SelectFishReward(std::span<const RewardItemCfg> rewards);

// The saved fish brings the level's rewards on cards. The player picks one, and keeps it or watches an ad for them all.
// Without a network there is no pick, only giving up.
class DialogGameSaveFishWin : public Popup4Base {
 public:
  using PopupData = DialogGameSaveFishWinData;

  void SetPopupData(const IPopupData& data) override;
  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }

 private:
  enum class PageState { None, LoseReward, PrepareReward, CollectReward, ADReward };

  void OnCreate() override;
  void OnAppFocus(bool focused) override;
  void FindNodes();

  void FirstCheckNet();
  void CheckNet();

  void SetRewardInfo();
  void FishMove();
  void DealCards(const std::vector<Vec2>& path);
  void OnCardsDealt();

  void Pick(int index);
  void ShowOtherRewards();
  // Shows the two buttons, with that text on the free one.
  void SetTipState(std::string_view entry, bool animated);

  void TakeOneOrGiveUp();
  void ClaimAll();
  void OnAdEnded(bool rewarded);
  void SendOff(SaveFishWinPropItem& card);
  // Reports what was taken, and closes when the cards have flown.
  void FinishClaim(std::span<const RewardItemCfg> taken);
  void ContentHide(Action action);

  std::vector<RewardItemCfg> rewardData;
  std::vector<Ref<SaveFishWinPropItem>> saveFishWinPropItemsList;
  int selectRewardIndex = 0;
  // The card that was picked.
  std::optional<int> int_clickIndex;
  PageState currentState = PageState::None;
  bool bool_chekNoNet = true;
  bool bool_canClickfanfan = false;
  // What the first check found.
  std::optional<bool> wasOffline_;

  Ref<Node> tra_contentRoot;
  Ref<Node> tra_rewardPar;
  Ref<Node> tra_BtnPar;
  Ref<Node> tra_FishPar;
  Ref<Node> savedFish_;
  Ref<Node> tra_pathPar;
  Ref<Node> btn_claim;
  Ref<Text> text_giveup;
  Ref<Node> text_OpenTip;
  Ref<Node> object_SheildClick;
  Ref<PropAdReward> claimAdReward;
};

}  // namespace ZtGame
