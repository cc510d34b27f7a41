#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "game/data/config/reward_config.h"
#include "game/data/ids/enums.h"

namespace ZtGame {

// Goes with E_NOTIFY_CHANGE_SCENE.
struct TransitionLoadingData {
  EnumSceneName SceneName = EnumSceneName::LobbyHome;
  int ThemeId = 0;  // the difficulty label for a map level or the home lobby, else 0
};

// Goes with E_NOTIFY_SWITCH_LOBBY_PAGE.
struct EventSwitchLobbyPage {
  int FromPage = 0;
  int ToPage = 0;
};

// Goes with E_NOTIFY_WAITING_SHOW_WITH_ARGS.
struct NotifyWaitingShowEventArgs {
  bool ShowCloseButton = false;
  float ShowCloseButtonDelay = 0;
  float DurationAtLeast = 0;
  std::function<void()> OnCloseAction;
};

// Rewards that are to fly to their counters. The maps are keyed by goods id.
struct EventDataCollectionUserAsset {
  bool IsDataUpdateToLocalUser = false;
  std::function<void()> BeforeAction;
  std::function<void()> OnCompleteAction;
  std::vector<RewardItemCfg> LevelRewards;
  std::map<int, int64_t> CollectionData;
  std::map<int, glm::vec2> CollectionPosition;
  std::map<int, std::vector<std::string>> CollectionAssetWithNodeNames;
};

}  // namespace ZtGame
