#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/ui/list_view.h"
#include "framework/ui/components/zt_custom_button.h"
#include "game/data/challenge/challenge_level_id.h"
#include "game/data/challenge/challenge_view_data.h"
#include "game/data/event_payloads.h"
#include "game/prelude.h"

namespace ZtGame {

class ChallengeItemRender;

// The challenge lobby: a page for each of the last weeks, of which only the current one can be played. It reads the
// weeks once, when it opens.
class ChallengeUIView : public Component, public IListSource {
 public:
  int GetNumberOfCells() override { return static_cast<int>(bigChallengeData.size()); }
  float GetCellViewSize(int /*index*/) override { return tableView->GetNode().Size().x; }
  Node& GetCellView(ListView& list, int index) override;

 private:
  // The piece of the shown week that the player has just won.
  struct Win {
    int picture;  // counted from 0
    int fragmentId;
    EventDataCollectionUserAsset goods;
  };

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTeardown() override;
  void ReloadData();

  // Paging.
  const ChallengeWeek& ShownTheme() const { return bigChallengeData[shownPage_]; }
  bool IsTodayShown() const { return shownPage_ == todayPage_; }
  void OnTouchLeftButton() { ShowTheme(ShownTheme().front().ThemeId - 1); }
  void OnTouchRightButton() { ShowTheme(ShownTheme().front().ThemeId + 1); }
  void OnBackToToday() { TurnTo(todayPage_); }
  void ShowTheme(int themeId);
  void TurnTo(int page);
  void OnDragEndToNewCell(int dataIndex);

  void UpdateThemeDescription();
  void UpdateCurrentWeekUIData();
  void UpdateArrowImage();
  void UpdateDotPanel();
  void UpdateChallengePlayBtn();
  void OfferFragment(const UIFragmentItemData& fragment);
  void DressPlayButton(const std::string& label, EnumFragmentStatus status);

  // Leaving.
  void OnStartPlayChallenge();
  void OnTouchImageCell(EnumFragmentStatus status, const std::string& levelId);
  void OnWatchAdToPlayGame();
  void ShowAdCallBack(bool earned);
  void OnEnterPlayGame(const std::string& levelId, EnumFragmentStatus status);
  void OnBackToMap();

  // Coming back from a win.
  std::optional<Win> JustWon() const;
  ChallengeItemRender* ShownCell() const;
  Task<> PresentWin();
  Task<> PlayGotChestBoxAnimation(Win win);

  Ref<ZtCustomButton> StartChallengeBtn;
  Ref<Text> themeTimeTxt;
  Ref<Text> ChallengeTileTxt;
  Ref<Image> leftArrowImg;
  Ref<Image> rightArrowImg;
  Ref<ListView> tableView;
  Ref<Node> DotPanel;
  Tween titleTween_;

  std::vector<ChallengeWeek> bigChallengeData;
  int shownPage_ = 0;
  int todayPage_ = 0;
  // What the play button starts.
  std::string _selectLevelId;
  EnumFragmentStatus _selectFragmentStatus = EnumFragmentStatus::UnKnow;
};

}  // namespace ZtGame
