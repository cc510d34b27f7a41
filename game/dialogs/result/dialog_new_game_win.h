#pragma once

#include <functional>

#include "framework/ui/dialogs/popup_base.h"
#include "game/data/map/double_star.h"
#include "game/prelude.h"

namespace ZtGame {

class TileItemManager;

struct DialogNewGameWinData {
  // The show of the level's rewards follows.
  bool isReward = false;
  // That show; the dialog starts it once the stars have played. It may be empty.
  std::function<Task<>()> afterFunction;
  // The dialog does not rely on it, but asks the map what comes next.
  bool IsNextBrainTrain = false;
};

// The win of a map level: its stars, the way to the next level and the way back to the map.
class DialogNewGameWin final : public Popup4Base {
 public:
  using PopupData = DialogNewGameWinData;

  void SetPopupData(const IPopupData& data) override;
  // Starts whatever comes next, a brain-training game included.
  void OnNextClick();
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void ShowChapterProgress();

  Task<> Present(DialogNewGameWinData data);
  void ShowNextButtons(const DoubleStarStatus& doubleStar);
  // `face` is the image that a hard level gives `hardSprite`.
  void PrepareNextButton(Node& button, Image& face, std::string_view hardSprite);
  void ShowDoubleStarTip(const DoubleStarStatus& doubleStar);

  void OnMapClick();
  void OnSkipAndNextClick();
  void OnTouchPlayBrainNextClick() { OnNextClick(); }
  void NextGame();

  Ref<TileItemManager> itemManager;
  int levelId = 0;
  Ref<Node> dialogTrans;
  Ref<Node> buttonsTransform;
  Ref<Node> tra_lockClick;
};

// Holds the label and the fill of the win dialog's star bar.
class GotStarAnimationOnGameWinDialog final : public Component {
 public:
  Ref<Node> textNo;
  Ref<Node> starProgress;

 private:
  void OnFirstFrame() override;
};

}  // namespace ZtGame
