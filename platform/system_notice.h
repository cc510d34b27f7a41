#pragma once

#include <string_view>

namespace platform {

// Slides a card in at the top of the screen for a few seconds, as a phone shows a notification. Taps pass through it,
// and it takes the place of one that is still showing.
void ShowSystemNotice(std::string_view title, std::string_view text);

}  // namespace platform
