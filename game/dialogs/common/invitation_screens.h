#pragma once

namespace ZtGame {

// Registers the developer screens of the rate-us, update and social-login dialogs.
void RegisterInvitationScreens();

}  // namespace ZtGame
