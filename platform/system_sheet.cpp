/*
 * Ties a template's time on screen, and on request a halt of the game's time, to the life of one
 * object.
 */
#include "platform/system_sheet.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "engine/ui/button.h"

namespace platform {

using namespace engine;

SystemSheet::SystemSheet(std::string_view templateName, Game game)
    : root_(Instantiate(templateName, World::Instance().Root())) {
  if (game == Game::RunsOn) return;
  // The old scale is kept rather than taken to be 1: a sheet opened over another halting one finds
  // 0 and puts back 0.
  timeScaleBefore_ = Time::Scale();
  Time::SetScale(0);
}

SystemSheet::~SystemSheet() {
  if (!root_) return;  // The game has ended.
  root_->SetActive(false);
  root_->Destroy();
  if (timeScaleBefore_) Time::SetScale(*timeScaleBefore_);
}

void SystemSheet::OnClick(std::string_view buttonPath, Lifetime owner, Action action) const {
  root_->At<Button>(buttonPath).onClick.Connect(std::move(owner), std::move(action));
}

}  // namespace platform
