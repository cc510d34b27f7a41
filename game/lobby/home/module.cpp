/*
 * Registers the home components under their types and adds developer screens that prepare the
 * state each one needs. The page screen has its own swiper: it passes drags on to every page below
 * it, then picks the nearest page on release and gives it focus.
 */
#include "game/lobby/home/module.h"

#include "engine/input/pointer_event.h"
#include "engine/scene/world.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/app/preview_exit.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/lobby/home/fishing_in_map_node.h"
#include "game/lobby/home/lobby_home.h"
#include "game/lobby/home/lobby_page.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

// Drives the pages below it, which lie side by side, for their developer screen.
class LobbyPageSwiper : public Component, public IDragHandler {
 public:
  void OnDrag(const PointerEvent& event) override {
    // The page subtracts what it is given, so the sign is turned here: a drag of +10 calls
    // `OnDrag(-10)` and moves the page by +10, along with the pointer.
    for (LobbyPageBase* page : Pages()) page->OnDrag(-event.delta.x);
  }

  void OnEndDrag(const PointerEvent&) override {
    const std::vector<LobbyPageBase*> pages = Pages();
    // All pages share one offset, so the first speaks for them all; there must be at least one. At
    // -0.6 design widths it rounds to index 1, and at +0.7 it rounds to -1, which the clamp turns
    // into 0.
    const auto nearest = static_cast<int>(std::lround(-pages.front()->PositionX() / kDesignSize.x));
    const int index = std::clamp(nearest, 0, static_cast<int>(pages.size()) - 1);
    for (LobbyPageBase* page : pages) page->OnEndDrag(-kDesignSize.x * static_cast<float>(index));
    pages[index]->SetFocus(true);
  }

 private:
  std::vector<LobbyPageBase*> Pages() const { return GetNode().GetAllInChildren<LobbyPageBase>(); }
};

void OpenDoubleStarWindow() {
  DevProgress::SkipToLevel(12);
  UserCacheMgr::Instance().SetDoubleStarEndTime((platform::Now() + platform::TimeSpan::FromMinutes(2)).ToBinary());
}

}  // namespace

void RegisterHome() {
  ComponentRegistry& components = ComponentRegistry::Instance();
  components.Add<LobbyHome>();
  components.Add<FishingInMapNode>();
  components.Add<LobbyPageBase>();
  components.Add<LobbyCollectionPage>();
  components.Add<LobbyPageSwiper>();

  DevScreens& screens = DevScreens::Instance();
  screens.Add({.Name = "home-double-star", .Prepare = OpenDoubleStarWindow});
  screens.Add({.Name = "home-swimming-pet", .Prepare = DevProgress::HatchPet});
  screens.Add("home-pages", [] {
    Instantiate("LobbyPages", World::Instance().Scene());
    AddPreviewExit();
  });
}

}  // namespace ZtGame
