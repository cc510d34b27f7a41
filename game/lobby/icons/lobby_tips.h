#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/text/string_table.h"
#include "game/data/ids/enums.h"
#include "game/prelude.h"

namespace ZtGame {

// Shows a fading copy of the node registered as `TipForLobbyNode`, in the icon's column; nothing without one.
// An empty key keeps the text that the tip has.
void ShowLobbyTip(const Node& icon, std::string_view key, const TextArguments& arguments = {});

// Shows a speech bubble that points at the icon. `arrow` is the bubble's side that does.
void ShowArrowTip(const Node& icon, EnumDirection arrow, std::string text);

// The bubble that tells when a reward is ready: after `timeLeft`, or at `level`.
void ShowWaitTip(const Node& icon, EnumDirection arrow, std::string_view timeLeft, int level);

}  // namespace ZtGame
