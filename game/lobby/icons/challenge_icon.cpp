/*
 * Shows the challenge entry and decides what a tap does. A locked feature gives a tip, a challenge
 * with weeks to play leads to its lobby scene, and one without gives a notice.
 */
#include "game/lobby/icons/challenge_icon.h"

#include "framework/events/zt_event_center.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/event_payloads.h"
#include "game/data/map/feature_data_manager.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/notices/dialog_common_notice.h"
#include "game/lobby/icons/lobby_tips.h"
#include "game/lobby/lobby_ui.h"

namespace ZtGame {
namespace {

bool IsUnlocked() { return FeatureDataManager::Instance().IsFeatureUnlock(EnumFeatureKey::Challenge); }

}  // namespace

void ChallengeIcon::OnFirstFrame() {
  // Free plays are looked up only once the feature is unlocked.
  ShowChild(GetNode(), "redDot", IsUnlocked() && ChallengeDataManager::Instance().HasFreeChallengeTime());
  BindChild(GetNode(), "text", "map_challenge");
  BindClick(GetNode(), this, [this] { OnEnterChallengePage(); });
}

void ChallengeIcon::OnEnterChallengePage() {
  if (!IsUnlocked()) return ShowLobbyTip(GetNode(), "coming_soon");
  ChallengeDataManager& challenge = ChallengeDataManager::Instance();
  // The data may not be loaded yet when the tap comes, so one more attempt is made before the
  // entry gives up.
  if (!challenge.BigChallengeData()) challenge.Initialize();
  // Absent data and an empty list of weeks are treated alike: both end in the notice.
  if (const auto& weeks = challenge.BigChallengeData(); weeks && !weeks->empty()) {
    ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_CHANGE_SCENE,
                                             TransitionLoadingData{.SceneName = EnumSceneName::LobbyChallenge});
  } else {
    PopupMgr::Instance().Open<DialogCommonNotice>(
        {.TitleLocalKey = "coming_soon", .ContentLocalKey = "coming_soon_des", .Buttons = {{"ok"}}});
  }
}

}  // namespace ZtGame
