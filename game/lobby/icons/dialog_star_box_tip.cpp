/*
 * Connects the tap to closing, held back by a flag that a delay sets.
 */
#include "game/lobby/icons/dialog_star_box_tip.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "framework/ui/class_extension.h"

namespace ZtGame {
namespace {

constexpr float kReadingSeconds = 1;

}  // namespace

void DialogStarBoxTip::OnOpenStart(bool reOpen) {
  // A reopened dialog keeps its handler; connecting again would add a second one.
  if (reOpen) return;
  GetNode().At("DialogStarContent/ImageBg").GetOrAdd<Button>().onClick.Connect(this, [this] {
    if (isCanClick_) Close();
  });
  ClassExtension::DelayDo(this, kReadingSeconds, [this] { isCanClick_ = true; });
}

}  // namespace ZtGame
