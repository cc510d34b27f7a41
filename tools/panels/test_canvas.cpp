/*
 * Loads recorded click logs, filters them and steps one through the live board. StartClick turns
 * the chosen line into a replay, the Next and Last buttons merely queue steps, and OnFrame carries
 * the queue out. The full list and the filtered list are kept apart, and the typed sample number
 * counts within the filtered one. Without a replay the queue is emptied, so steps never wait for a
 * later sample.
 */
#include "tools/panels/test_canvas.h"

#include "game/lobby/lobby_ui.h"
#include "game/online/message_json.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/window/game_window.h"
#include "tools/panels/click_log_files.h"
#include "tools/panels/click_log_replay.h"
#include "tools/panels/panel_support.h"

namespace ZtGame {
namespace {

constexpr char kSampleFolder[] = "UserBehaviorFile";
constexpr char kDetailText[] = "DetailContent/Text";
constexpr int kNoTap = -1;

}  // namespace

// Both are defined here, where ClickLogReplay is complete; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TestCanvas::TestCanvas() = default;
TestCanvas::~TestCanvas() = default;

void TestCanvas::OnFirstFrame() {
  content_ = GetNode().At("content");
  const auto bind = [this](std::string_view name, Action action) {
    BindClick(content_->At(name), this, [this, action] { ShowOutcome(Label("message"), action); });
  };
  bind("Start", [this] { StartClick(); });
  bind("Next", [this] { NextClick(); });
  bind("Last", [this] { LastClick(); });
  bind("Filter", [this] { FilterData(); });
  bind("Detail", [this] { content_->At("DetailContent").SetActive(true); });
  bind("DetailContent", [this] { content_->At("DetailContent").SetActive(false); });
  bind("Close", [this] {
    GetNode().SetActive(false);
    // Whoever plays on by hand can win again.
    TileItemManager::Instance().gameWindow->bool_isSuccess = false;
  });
  InitData();
}

void TestCanvas::InitData() {
  selectContentList = contentList = ReadClickLogs(kSampleFolder);
  ShowCount();
  // These values only prefill the fields. The list stays unfiltered until the Filter button is
  // pressed.
  content_->At<TextInput>("inputLevel").SetValue("8");
  content_->At<TextInput>("inputResult").SetValue("0");
}

void TestCanvas::ShowCount() { Label("totalCount").SetText(fmt::format("样本数量：{}", selectContentList.size())); }

void TestCanvas::ShowNextTap() {
  // Shows -1 both without a replay and when the replay has no next tap.
  Label("doNumber").SetText(std::to_string(replay_ ? replay_->NextTap().value_or(kNoTap) : kNoTap));
}

void TestCanvas::FilterData() {
  const auto typed = [this](std::string_view name) { return NumberIn<int>(content_->At<TextInput>(name)); };
  const ClickLogFilter filter{typed("inputLevel"), typed("inputResult"), typed("inputUserId"), typed("inputUseProp")};
  // Starts again from the full list, so successive filters do not add up. The fields were parsed
  // above, and a bad number leaves the former selection standing.
  selectContentList = contentList;
  std::erase_if(selectContentList, [&](const std::string& line) { return !filter.Keeps(line); });
  ShowCount();
}

// Drops the old replay and its queued steps before reading any input, so a refused start leaves no
// replay behind.
void TestCanvas::StartClick() {
  replay_.reset();
  waitingSteps_.clear();
  ShowNextTap();
  Label("levelInfo").SetText("");
  UserBehaviorMgr::Instance().NoSendInfo();

  const int index = NumberOf<int>(content_->At<TextInput>("inputNumber").Value());
  // Samples count from 0: with 5 in the filtered list, 0 to 4 are accepted and 5 is refused.
  if (index < 0 || index >= std::ssize(selectContentList)) throw PanelError(fmt::format("没有样本{}", index));
  const std::string& line = selectContentList[index];
  // Set before the line is parsed, so the raw text can be viewed even when it turns out not to be
  // a click log.
  Label(kDetailText).SetText(line);
  MTUserBehaviorNew log;
  if (!MessageJson::Read(line, log)) throw PanelError(fmt::format("样本{}不是点击日志", index));
  replay_ = std::make_unique<ClickLogReplay>(TileItemManager::Instance(), log, GetNode().LocalPosition());
  Label("levelInfo")
      .SetText(
          fmt::format("关卡:{}##难度:{}##因子:{}##结果:{}", log.levelid(), log.diffvalue(), log.seed(), log.result()));
  ShowNextTap();
}

void TestCanvas::OnFrame() {
  if (replay_ && !replay_->OwnsBoard()) replay_.reset();
  // Together with the line above, this means that a waiting step implies a replay, which the next
  // test relies on when it dereferences `replay_`.
  if (!replay_) waitingSteps_.clear();
  if (waitingSteps_.empty() || !replay_->IsAtRest()) return;
  const Step step = waitingSteps_.front();
  // Removed before it runs, so a step that throws is not tried again on the next frame. At most
  // one step is taken per frame.
  waitingSteps_.pop_front();
  ShowOutcome(Label("message"), [&] { step == Step::Forward ? replay_->StepForward() : replay_->StepBack(); });
  ShowNextTap();
}

}  // namespace ZtGame
