/*
 * Carries out queue tasks that open popups. CanDoTask decides whether a popup is due; DoAction
 * opens it, waits for it and returns a result for the queue. That is Continue after a popup has
 * run its course, and Interupted where a task finds no popup manager or the card flip reports a
 * positive exit reason. The egg task also passes an id from CanDoTask to DoAction, so there the
 * order of the calls matters.
 */
#include "game/lobby/popups/activity_pop_tasks.h"

#include <algorithm>

#include "framework/purchases/iap_mgr.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "framework/util/utility.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/goods/promoted_remove_ad.h"
#include "game/data/goods/reward_drop_package_data_manager.h"
#include "game/data/ids/const_slots.h"
#include "game/data/map/feature_data_manager.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/user/pop_ui_recommend_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/dialogs/common/dialog_give_user_rewards.h"
#include "game/dialogs/store/dialog_promoted_remove_ad.h"
#include "game/lobby/activities/card_flip/flop_activity_view.h"
#include "game/lobby/activities/daily_bonus/dialog_dialy_bonus_activity.h"
#include "game/lobby/activities/save_fish/dialog_save_fish_week_activity.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

using enum EnumQueueTaskActionResult;

constexpr int kPetSupplementPackage = 80;
constexpr int kOfferDays[] = {2, 5, 7};
constexpr int kOfferOpenedAutomatically = 1;
constexpr int kEggOpenedByTime = 2;

// Pops are counted under the dialog's enum name, so renaming an enum entry would start a new
// count.
void CountPop(EnumDialogName dialog) { PopUIRecommendManager::Instance().IncreasePop(EnumName(dialog)); }

}  // namespace

Task<EnumQueueTaskActionResult> CheckDiaryBonusToPopTask::DoAction(Lifetime /*cancellationToken*/) {
  // Tested before the count and the log, so a popup that cannot open leaves no trace in either.
  if (!PopupMgr::Existing()) co_return Interupted;
  CountPop(EnumDialogName::DiaryBonus);
  LogEventHelper::LogEvent("gift_aut_open");
  co_await PopupMgr::Instance().WaitOpen<DialogDialyBonusActivity>();
  co_return Continue;
}

bool CheckFlopToPopTask::CanDoTask() {
  if (!FeatureDataManager::Instance().IsFeatureUnlock(EnumFeatureKey::ActivityFlop)) return false;
  const FanFanUIData flop = ActivityDataManager::Instance().GetFlopActivityUIData();
  // With a HeartCount of 3, two played tickets still allow the popup and three do not.
  return TicketsPlayed(flop) < flop.HeartCount;
}

Task<EnumQueueTaskActionResult> CheckFlopToPopTask::DoAction(Lifetime /*cancellationToken*/) {
  CountPop(EnumDialogName::Flop);
  if (!PopupMgr::Existing()) co_return Interupted;
  LogEventHelper::LogEvent("flop_aut_open");
  const auto exit = co_await PopupMgr::Instance().WaitOpen<FlopActivityView>();
  // A closing without a result counts as an ordinary one, as does an ExitReason of zero; only a
  // positive reason returns Interupted.
  co_return exit && exit->ExitReason > 0 ? Interupted : Continue;
}

bool CheckSaveFishToPopTask::CanDoTask() {
  if (!FeatureDataManager::Instance().IsFeatureUnlock(EnumFeatureKey::ActivitySaveFish)) return false;
  const ActivityDataManager& activities = ActivityDataManager::Instance();
  const auto record = activities.FindActivityNodeData(EnumActivityName::SaveFish);
  // The record must exist before its flags are read. One daily task in the state PLAYING_FINISHED
  // is then enough, whatever the others show.
  return record && record->IsUnlock && !record->IsFinishedInLife &&
         std::ranges::count(activities.GetSaveFishActivityUIData().DailyTasksStatus, PLAYING_FINISHED) > 0;
}

Task<EnumQueueTaskActionResult> CheckSaveFishToPopTask::DoAction(Lifetime /*cancellationToken*/) {
  if (!PopupMgr::Existing()) co_return Interupted;
  CountPop(EnumDialogName::SaveFish);
  LogEventHelper::LogEvent("dailytask_aut_open");
  co_await PopupMgr::Instance().WaitOpen<DialogSaveFishWeekActivity>(
      ActivityDataManager::Instance().GetSaveFishActivityUIData());
  co_return Continue;
}

bool CheckPetSupplementTask::CanDoTask() { return PetDataManager::Instance().HasSupplement(); }

Task<EnumQueueTaskActionResult> CheckPetSupplementTask::DoAction(Lifetime /*cancellationToken*/) {
  if (!PopupMgr::Existing()) co_return Interupted;
  GiveUserRewardsData gift;
  // The package goes to the user here and also fills the list for the dialog. Granting it and
  // calling MakeSupplement before the wait means the dialog only displays the gift, so an early
  // end of the wait does not cost the player anything.
  RewardDropPackageDataManager::Instance().AddPackageToUser(kPetSupplementPackage, &gift.RewardItemCfgs);
  PetDataManager::Instance().MakeSupplement();
  co_await PopupMgr::Instance().WaitOpen<DialogGiveUserRewards>(gift);
  co_return Continue;
}

bool CheckPromotedAdTask::CanDoTask() {
  const IAPMgr* store = IAPMgr::Existing();
  // Without a store, or when it does not list the product, there is nothing to sell, and the days
  // are not checked.
  if (!store || !store->HasProduction(GetPromotedRemoveAd().Iapid)) return false;
  // The offer is due if the time since UserInitTime matches one of the listed days; the days
  // between them do not count.
  return std::ranges::any_of(kOfferDays, [](int days) {
    return Utility::IsTwoDayDifferent(UserCacheMgr::Instance().UserInitTime(), platform::Now().ToBinary(), days);
  });
}

Task<EnumQueueTaskActionResult> CheckPromotedAdTask::DoAction(Lifetime /*cancellationToken*/) {
  LogEventHelper::LogEvent("removead_open_auto");
  PopUIRecommendManager::Instance().IncreasePop("AdRemovePromoted");
  // This slot is shared state, so it is set before the dialog opens and is in place by the time
  // the dialog runs.
  Const::Slots().OpenType = kOfferOpenedAutomatically;
  co_await PopupMgr::Instance().WaitOpen<DialogPromotedRemoveAd>();
  co_return Continue;
}

bool CheckPetEggOpenTask::CanDoTask() {
  // Looked up afresh on each call, so an id from an earlier check does not linger once no egg is
  // waiting.
  openEggId_ = PetDataManager::Instance().HasPetEggShowOpen();
  return openEggId_.has_value();
}

Task<EnumQueueTaskActionResult> CheckPetEggOpenTask::DoAction(Lifetime /*cancellationToken*/) {
  // Covers a call without a successful CanDoTask, since the id is dereferenced below.
  if (!openEggId_) co_return Continue;
  LogEventHelper::LogEvent("egg_time_open");
  PetDataManager& pets = PetDataManager::Instance();
  // Recorded before the show starts, so the egg counts as opened even if the animation is cut
  // short.
  pets.SetEggOpen(*openEggId_, kEggOpenedByTime);
  const HatchingEggData egg{.EggId = *openEggId_, .PetId = pets.GetPetIdFromEggId(*openEggId_)};
  // The show is bound to the lobby home's lifetime and not to the token passed in, which this
  // action ignores.
  const Lifetime home = TransformAssetManager::Instance().GetTransform(EnumTransformName::LobbyHome);
  co_await AnimationMoboManager::Instance().PlayPetEggOpen(egg, home);
  co_return Continue;
}

}  // namespace ZtGame
