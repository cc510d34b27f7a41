/*
 * Plays its way through the game from whatever is on the screen. `PressOn` taps the first button
 * of a fixed table that a finger can reach, and `Play` turns to the tiles of the board only when
 * nothing leads on. The conditions that `Play` and `PlayUntil` give to `StepUntil` do the tapping
 * themselves, so each wait also acts. Two limits end a hopeless run: one for having nothing to do,
 * one for staying too long at a level.
 */
#include "tests/driver/play_command.h"

#include <span>
#include <unordered_set>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "game/data/user/user_cache_mgr.h"
#include "tests/driver/board_player.h"
#include "tests/driver/brain_solver.h"
#include "tests/driver/commands.h"
#include "tests/driver/targets.h"

namespace tests {
namespace {

using namespace ZtGame;

// What leads on through the game, one line for each dialog or screen. The first that a finger can reach is tapped.
constexpr std::string_view kButtons[] = {
    "DialogPrivatePolicy/Canvas/Dialog/SingleButton",
    "GotTreasureChestWindow/back",
    "GotTreasureCollectCardWindow/back",
    "GotLotsRewardWindow/back",
    "DialogGameRevive/Dialog/content/btnScreen",
    "DialogGameFail/Canvas/Dialog/RightButton",
    "DialogGameFailAgain/Canvas/Dialog/RightButton",
    "DialogBrainTestGuide/Canvas/Dialog/SingleButton",
    "DialogBrainTrainWinToGetReward/Content/BtnPar/GiveupTip",
    "DialogBrainTrainWinToGetReward/Content/RewardProp001",
    "DialogBrainTrainGameWin/Canvas/Dialog/ButtonRoot/NextButton",
    "DialogBrainTrainGameWin/Canvas/Dialog/ButtonRoot/NextButtonHard",
    "DialogBrainTrainGameFail/Canvas/Dialog/RightButton",
    "Buttons/brainModeButton",
    "DialogGameSaveFishWin/Content/BtnPar/GiveupTip/BtnScreen",
    "DialogGameSaveFishWin/Content/rewardPar/Card1",
    "Buttons/NextButton",
    "Buttons/NextButtonSmall",
    "Buttons/DoubleNode/DoubleLevel",
    "Buttons/DoubleSmallNode/DoubleLevel",
    "DialogStarBoxTip/DialogStarContent/ImageBg",
    "DialogGoldBoxTip/Content/continue/BtnScreen",
    "DialogChallengeGameWin/btnConfirm",
    "LobbyChallenge/BackBtn",
    "UI/Play/BtnStart",
    "UI/Play/DoubleStarNode/DoubleLevel",
    "BrainTrainLevelStart/Skip",
    // Any other framed dialog is simply closed.
    "Canvas/Dialog/CloseButton",
};

// So that a show is not tapped in every frame.
constexpr float kPauseAfterButton = 0.25f;
// Counted afresh whenever the current level changes.
constexpr float kSecondsForALevel = 900;

// Takes what follows the last slash, so "GotTreasureChestWindow/back" gives "back". Without a
// slash, `npos + 1` wraps to 0 and the whole path is kept. The views point into the given paths,
// which have to outlive the set.
std::unordered_set<std::string_view> LastNames(std::span<const std::string_view> paths) {
  std::unordered_set<std::string_view> names;
  for (const std::string_view path : paths) names.insert(path.substr(path.rfind('/') + 1));
  return names;
}

bool IsShowing(std::string_view path) { return World::Instance().FindActive(path) != nullptr; }

// The level is compared as well, so that the win of an earlier level on the way does not end the
// run.
bool IsWinDialogOpen(int level) {
  const TileItemManager* board = TileItemManager::Existing();
  return board && board->IsMapLevel() && board->LevelId() == level && IsShowing("DialogNewGameWin");
}

// 0 until the start-up has loaded the player.
int CurrentLevel() {
  const UserCacheMgr* player = UserCacheMgr::Existing();
  return player && player->Record().has_level_cache() ? player->GetCurrentLevel() : 0;
}

// Looks only at the centre of the screen, as a hint for the failure message.
std::string WhatIsInTheWay() {
  const Node* top = TopmostAt(kDesignSize / 2.0f);
  return top ? top->Path() : "nothing that takes a tap";
}

void Play(Driver& driver, int level) {
  BoardPlayer player(driver);
  // True once the goal is reached or something was tapped. False lets `StepUntil` run a frame and
  // ask again.
  const auto playsOn = [&] {
    // Asked first, so that nothing is tapped any more once the awaited dialog is open.
    if (IsWinDialogOpen(level)) return true;
    if (IsBrainBoardRising()) SolveBrainBoard(driver);
    // Buttons go before tiles, since a dialog may lie over the board.
    if (!PressOn(driver)) return player.TapNext();
    (void)driver.StepUntil([&] { return IsWinDialogOpen(level); }, kPauseAfterButton);
    return true;
  };

  int reached = CurrentLevel();
  double reachedAt = Time::Now(TimeMode::Real);
  while (!IsWinDialogOpen(level)) {
    // Runs out when for that long there was neither a button nor a tile to tap.
    if (!driver.StepUntil(playsOn, Driver::kAwaitSeconds)) {
      throw DriverFailure(fmt::format("no way on at level {}; on top is {}", reached, WhatIsInTheWay()));
    }
    if (CurrentLevel() != reached) {
      reached = CurrentLevel();
      reachedAt = Time::Now(TimeMode::Real);
    }
    // Catches the other case: there is always something to tap, but the level never changes, as
    // when it is lost again and again.
    if (Time::Now(TimeMode::Real) - reachedAt > kSecondsForALevel) {
      throw DriverFailure(fmt::format("level {} does not get won; on top is {}", reached, WhatIsInTheWay()));
    }
    // With a board beyond the goal, the loop would play on past the level it waits for: `play 5`
    // fails here as soon as level 6 is on the board.
    if (const TileItemManager* board = CurrentBoard(); board && board->IsMapLevel() && board->LevelId() > level) {
      throw DriverFailure(fmt::format("the game is at level {} already", board->LevelId()));
    }
  }
}

// Only presses buttons and tutorials. It does not play tiles, so a path that lies behind a won
// level is not reached.
void PlayUntil(Driver& driver, const std::string& path) {
  const auto arrives = [&] {
    // The path is checked before the press, so that the awaited screen is not tapped away, and
    // again below, since the press may have opened it.
    if (!IsShowing(path) && PressOn(driver)) driver.Wait(kPauseAfterButton);
    return IsShowing(path);
  };
  if (!driver.StepUntil(arrives, Driver::kAwaitSeconds)) throw DriverFailure("on top is " + WhatIsInTheWay());
}

int AwaitCurrentLevel(Driver& driver) {
  // The level serves as the condition: 0, for a player not yet loaded, counts as false.
  if (!driver.StepUntil(CurrentLevel, Driver::kAwaitSeconds)) throw DriverFailure("the player has not been loaded");
  return CurrentLevel();
}

}  // namespace

bool PressOn(Driver& driver) {
  // Asked in every frame, so the tree is walked once and few nodes are compared with the table.
  static const auto names = LastNames(kButtons);
  std::vector<Node*> nodes = ActiveNodes();
  // The last name alone lets most nodes drop out before `HasPath` has to build their full paths.
  std::erase_if(nodes, [](const Node* node) { return !names.contains(node->Name()); });
  for (const std::string_view path : kButtons) {
    // The order of the table decides, not that of the tree. A successful tap steps frames that may
    // destroy nodes, so the list is not touched after it.
    if (std::ranges::any_of(nodes, [&](Node* node) { return HasPath(*node, path) && driver.TryTap(*node); }))
      return true;
  }
  return TouchTutorial(driver);
}

void AddPlayCommand(Commands& commands, Driver& driver) {
  commands.Add("play [LEVEL]", [&](const Arguments& arguments) {
    // Without a level, the one the player stands at is played until it is won.
    Play(driver, arguments.Word(0).empty() ? AwaitCurrentLevel(driver) : arguments.Integer(0));
  });
  commands.Add("play-until PATH...", [&](const Arguments& arguments) { PlayUntil(driver, arguments.Word(0)); });
  commands.Add("level", [&](const Arguments&) { Driver::Answer(std::to_string(AwaitCurrentLevel(driver))); });
}

}  // namespace tests
