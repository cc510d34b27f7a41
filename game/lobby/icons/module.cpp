/*
 * Makes the icon components known to the component registry and adds two developer screens. One
 * screen builds a shelf of icons and feeds them sample records through their common base class;
 * the other opens the star box dialog directly. The shelf also posts the scene-started event
 * itself, because the wide star bar fills in response to it.
 */
#include "game/lobby/icons/module.h"

#include "engine/scene/world.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "framework/util/utility.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/lobby/icons/activity_icons.h"
#include "game/lobby/icons/dialog_star_box_tip.h"
#include "game/lobby/icons/home_icons.h"
#include "game/lobby/icons/pet_icons.h"
#include "game/lobby/icons/star_chest_icons.h"
#include "game/lobby/lobby_ui.h"

namespace ZtGame {
namespace {

void PrepareShelf() {
  DevProgress::GiveEgg();
  UserCacheMgr::Instance().AddUserStarCount(4);
}

// The activity data has no records for most of these icons, so they get samples.
void ShowShelf() {
  Node& shelf = Instantiate("LobbyIconShelf", World::Instance().Scene().At("MapContainer/UI"));
  // Finds an icon by its node name under "Icons" and calls it through ActivityIconPresent, so one
  // helper serves icons of different classes.
  const auto show = [&shelf](std::string_view icon, const ActivityNodeUIData& record) {
    shelf.At("Icons").At<ActivityIconPresent>(icon).SetPresentUIData(record);
  };
  const int64_t midnight = Utility::GetEndOfDay();
  show("DailyBouns", {.IsUnlock = true, .EndUpdateTime = midnight, .HasRedDot = true});
  show("Fanfan", {.IsUnlock = true, .EndUpdateTime = midnight});
  show("FirstWinReward", {.IsUnlock = true, .EndUpdateTime = midnight, .ExtraData = 6});
  show("SaveFish", {.IsUnlock = true, .EndUpdateTime = 3});
  show("JungleTreasure", {.RequireLevel = 30});
  auto& jungle = shelf.At<ActivityIconJungleTreasure>("Icons/JungleTreasure");
  // BindClick drops earlier handlers, so a tap here shows the tip whatever SetPresentUIData may
  // have bound before.
  BindClick(jungle.GetNode(), jungle, [&jungle] { jungle.OnShowTip(); });
  shelf.At<PetBoxIcon>("Icons/PetBox").SetPresentUIData();

  // StarChestHorizonView subscribes to this event and hides its node in OnCreate. The post must
  // therefore come after the shelf is instantiated, and the node has to be switched on separately.
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_SCENE_STARTED);
  shelf.At("StarChestHorizon").SetActive(true);
}

}  // namespace

void RegisterLobbyIcons() {
  ComponentRegistry& components = ComponentRegistry::Instance();
  components.Add<ActivityIconDialyBouns>();
  components.Add<ActivityIconFanfan>();
  components.Add<ActivityIconFirstWinIcon>();
  components.Add<ActivityIconJungleTreasure>();
  components.Add<ActivityIconSaveFish>();
  components.Add<LoginFbIcon>();
  components.Add<PetBoxIcon>();
  components.Add<PetEggIconInHatching>();
  components.Add<RankIcon>();
  components.Add<StarChestHorizonView>();

  DevScreens& screens = DevScreens::Instance();
  screens.Add({.Name = "home-icons", .Prepare = PrepareShelf, .Open = ShowShelf});
  screens.Add("star-chest-tip", [] { PopupMgr::Instance().Open<DialogStarBoxTip>(); });
}

}  // namespace ZtGame
