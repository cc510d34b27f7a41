#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/text.h"
#include "game/prelude.h"

namespace ZtGame {

class ClickLogReplay;

// Filters the click logs below "UserBehaviorFile" in the working folder and replays one on the level's board.
// Its actions throw a PanelError for what they cannot do.
class TestCanvas : public Component {
 public:
  TestCanvas();
  ~TestCanvas() override;

  void FilterData();
  void StartClick();
  // A step that is asked for while the board moves is taken once it rests.
  void NextClick() { waitingSteps_.push_back(Step::Forward); }
  void LastClick() { waitingSteps_.push_back(Step::Back); }

 private:
  enum class Step { Forward, Back };

  void OnFirstFrame() override;
  void OnFrame() override;
  void InitData();
  void ShowCount();
  void ShowNextTap();
  Text& Label(std::string_view path) const { return content_->At<Text>(path); }

  Ref<Node> content_;
  std::vector<std::string> contentList;
  std::vector<std::string> selectContentList;
  std::unique_ptr<ClickLogReplay> replay_;
  std::deque<Step> waitingSteps_;
};

}  // namespace ZtGame
