#include "game/lobby/popups/pop_up_check.h"

#include <algorithm>

#include "engine/task/wait.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/config/common_config.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/ids/enums.h"
#include "game/data/user/pop_ui_recommend_manager.h"
#include "game/lobby/popups/home_pop_tasks.h"

namespace ZtGame {
namespace {

constexpr float kFirstPopUpDelay = 0.8f;

std::vector<UIPopPriority> RowsByPriority() {
  std::vector<UIPopPriority> rows;
  std::ranges::copy_if(TableRows<UIPopPriority>(Configs::UI_PRIORITY_CONFIG), std::back_inserter(rows),
                       [](const UIPopPriority& row) { return row.Priority > 0; });
  std::ranges::sort(rows, std::greater(), &UIPopPriority::Priority);
  return rows;
}

// Null for a dialog that the home screen does not pop, and for an unknown name.
std::shared_ptr<IQueueTask> MakeTask(const std::string& popDialog) {
  if (popDialog == EnumName(EnumDialogName::Challenge)) return std::make_shared<CheckChallengeToPopTask>();
  if (popDialog == EnumName(EnumDialogName::RateApp)) return std::make_shared<RateAppPopTask>();
  return nullptr;
}

bool IsNoDialogOpen() {
  PopupMgr* popups = PopupMgr::Existing();
  return !popups || !popups->Top(PopupGrade::One);
}

}  // namespace

Task<> RunAutomaticPopUps(Lifetime visit) {
  co_await Delay(kFirstPopUpDelay);
  // A quick player has opened a dialog by now, and a pop-up would come between that and its tips and shows.
  co_await WaitUntil(IsNoDialogOpen);
  PopUIRecommendManager& record = PopUIRecommendManager::Instance();
  record.Init();

  ExecuteTaskQueue queue;
  for (const UIPopPriority& row : RowsByPriority()) {
    if (!record.CanPop(row.PopDialog, row.MaxTime)) continue;
    if (const auto task = MakeTask(row.PopDialog)) queue.PushToQueue(task);
  }
  queue.CheckToExecute(visit);
  co_await WaitUntil([&queue] { return queue.State() != EnumQueueState::Playing; });
}

}  // namespace ZtGame
