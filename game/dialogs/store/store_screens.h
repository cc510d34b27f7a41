#pragma once

namespace ZtGame {

// The store's components, and developer screens for it and for the ad buttons.
void RegisterStoreScreens();

}  // namespace ZtGame
