/*
 * Runs two lobby icons on top of PetDataManager. The pet box icon opens the box, or tells which
 * level unlocks it, and refreshes its red dot on pet data events. The egg icon keeps a copy of the
 * hatching data, lets a CountDownTimer show the remaining time, and compares the end time with the
 * clock again when it is tapped.
 */
#include "game/lobby/icons/pet_icons.h"

#include <algorithm>

#include "engine/draw/image.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "framework/ui/text/count_down_timer.h"
#include "game/data/ids/ranges.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/transform_asset_manager.h"
#include "game/lobby/icons/activity_icon_present.h"
#include "game/lobby/icons/lobby_tips.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/pets/dialog_pet_box.h"
#include "game/lobby/popups/activity_pop_tasks.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

// 0 when no level rewards an egg.
int FirstLevelWithEgg() {
  const auto isEgg = [](const RewardItemCfg& reward) { return EnumGoodTypeRange::PetEggs.IsIn(reward.GoodsId); };
  // Returns the first match in table order, which is the lowest level only while the table is
  // sorted by level.
  for (const MapGameLevelConfig& row : GameMapDataManager::Instance().GetMapGameLevelConfig()) {
    if (std::ranges::any_of(row.Rewards, isEgg)) return row.LevelId;
  }
  return 0;
}

void OpenHatchedEgg() {
  // The pet data is brought up to date first, since the task then decides from CanDoTask whether
  // there is an egg to open.
  PetDataManager::Instance().CheckAndUpdatePetData();
  const Ref<Node> home = TransformAssetManager::Instance().GetTransform(EnumTransformName::LobbyHome);
  if (CheckPetEggOpenTask task; task.CanDoTask() && home) task.DoAction(home).Forget();
}

}  // namespace

void PetBoxIcon::OnFirstFrame() {
  BindChild(GetNode(), "TextPro", "pet");
  TransformAssetManager::Instance().SetTransform(EnumTransformName::PetEntryOnLobby, GetNode());
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_PET_DATA_UPDATE, this, &PetBoxIcon::OnUpdateRedUI);
}

void PetBoxIcon::SetPresentUIData() {
  OnUpdateRedUI();
  BindClick(GetNode(), this, [this] { OnShowPetBox(); });
}

void PetBoxIcon::OnUpdateRedUI() {
  ShowChild(GetNode(), IconNodes::kRedDot, PetDataManager::Instance().HasNewRedDot());
}

void PetBoxIcon::OnShowPetBox() {
  if (PetDataManager::Instance().IsUnlock()) {
    PopupMgr::Instance().Open<DialogPetBox>();
    return;
  }
  const int level = FirstLevelWithEgg();
  // With an egg at level 12 the tip gets the key and the argument 12. With level 0 the key is
  // empty, so the tip keeps its own text and the argument goes unused.
  ShowLobbyTip(GetNode(), level > 0 ? "button_lock_grey" : "", {level});
}

void PetEggIconInHatching::OnFirstFrame() {
  const std::optional<HatchingEggData> egg = PetDataManager::Instance().HasEggInHatching();
  // Leaves before anything is bound, so a hidden icon has no click handler and no timer from here.
  if (!egg) return GetNode().SetActive(false);
  BindClick(GetNode().At(IconNodes::kImage), this, [this] { OnTouchEgg(); });
  ShowChild(GetNode(), IconNodes::kRedDot, false);
  SetPresentUIData(*egg);
}

void PetEggIconInHatching::SetPresentUIData(const HatchingEggData& data) {
  // OnTouchEgg reads this copy later, for the end time and for the level named in the tip.
  eggData_ = data;
  CountDownTimer& timer = GetNode().At(IconNodes::kTime).GetOrAdd<CountDownTimer>();
  timer.UpdateTime(data.HatchingEndTime);
  timer.TimeOutCallback = [this] { TimeoutToUpdateUI(); };
  GetNode().At<Image>(IconNodes::kPicture).SetSprite("Main_PetEgg");
}

// Puts the "pet" label where the countdown ran; the egg itself is opened by a tap.
void PetEggIconInHatching::TimeoutToUpdateUI() { BindChild(GetNode(), IconNodes::kTime, "pet"); }

void PetEggIconInHatching::OnTouchEgg() {
  const platform::TimeSpan left = platform::DateTime::FromBinary(eggData_.HatchingEndTime) - platform::Now();
  // Decides by the clock and not by the timer's callback, so a tap at exactly the end time already
  // opens the egg. The icon then destroys its node, as its egg is used up.
  if (left <= platform::TimeSpan()) {
    OpenHatchedEgg();
    return GetNode().Destroy();
  }
  // Each part is padded to two digits: 1 hour, 5 minutes and 9 seconds read "01:05:09".
  ShowWaitTip(GetNode(), EnumDirection::Left,
              fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()), eggData_.UnlockOpenLevel);
}

}  // namespace ZtGame
