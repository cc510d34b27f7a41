/*
 * Keeps the day's pop-up counts per dialog in the user cache and saves after each change. Init has
 * to run before the counts are used on a new day, because the other methods do not look at the
 * date. IncreasePop creates a dialog's entry; the methods for paid offers only work on one that
 * exists.
 */
#include "game/data/user/pop_ui_recommend_manager.h"

#include "game/data/find_by.h"
#include "game/data/user/user_cache_mgr.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

PPopUIData& Today() { return UserCacheMgr::Instance().RecommendPopUIData(); }

PPopUIDialogData* FindCounts(std::string_view popDialog) {
  return FindBy(*Today().mutable_dialogs(), &PPopUIDialogData::popdialogname, popDialog);
}

}  // namespace

void PopUIRecommendManager::Init() {
  if (!IsRestartNewDay(Today().currenttime(), 1)) return;
  Today().Clear();
  // Set after Clear, which would otherwise wipe the date and make the next Init start afresh
  // again.
  Today().set_currenttime(platform::Now().ToBinary());
  UserCacheMgr::Instance().SaveCache();
}

bool PopUIRecommendManager::IsRestartNewDay(int64_t binaryDate, int stepDay) const {
  // Both times are cut to their dates, so 23:50 to 00:10 counts as one day although only twenty
  // minutes passed. A date in the future gives a negative difference.
  return (platform::Now().Date() - platform::DateTime::FromBinary(binaryDate).Date()).Days() >= stepDay;
}

bool PopUIRecommendManager::CanPop(std::string_view popDialog, int restrictCount) const {
  const PPopUIDialogData* counts = FindCounts(popDialog);
  // With a limit of 3, a dialog shown twice may pop once more.
  return !counts || counts->poptime() < restrictCount;
}

void PopUIRecommendManager::IncreasePop(std::string_view popDialog) {
  PPopUIDialogData* counts = FindCounts(popDialog);
  if (!counts) {
    counts = Today().add_dialogs();
    counts->set_popdialogname(std::string(popDialog));
  }
  counts->set_poptime(counts->poptime() + 1);
  UserCacheMgr::Instance().SaveCache();
}

bool PopUIRecommendManager::NeedPopForPayItem(std::string_view popDialog, int times) const {
  const PPopUIDialogData* counts = FindCounts(popDialog);
  return counts && counts->popforpay() < times;
}

void PopUIRecommendManager::UpdatePopForPayItem(std::string_view popDialog) {
  PPopUIDialogData* counts = FindCounts(popDialog);
  if (!counts) return;
  counts->set_popforpay(counts->popforpay() + 1);
  UserCacheMgr::Instance().SaveCache();
}

}  // namespace ZtGame
