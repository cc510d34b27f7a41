/*
 * Keeps the counters that follow a player's run of wins. Load reads them from local preferences,
 * After works out the next set from one win without touching storage, and Store saves a set, so a
 * caller uses them in that order.
 */
#include "game/play/window/win_streaks.h"

#include <algorithm>

#include "framework/storage/local_pref_keys.h"
#include "framework/storage/local_prefs_helper.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

// Below this level the rise comes from a table.
constexpr int kSquaredRiseLevel = 11;

// An earlierWins past the end of the table takes its last entry. From level 11 on, 3 earlier wins
// give 9.
int Rise(int earlierWins, int level, const std::vector<int>& table) {
  if (level >= kSquaredRiseLevel) return earlierWins * earlierWins;
  return table.empty() ? 0 : table[std::clamp(earlierWins, 0, static_cast<int>(table.size()) - 1)];
}

}  // namespace

WinStreaks WinStreaks::Load() {
  return {.flawless = LocalPrefsHelper::GetInt(LocalPrefKeys::KEY_GAME_WINSTREAK),
          .unbeaten = LocalPrefsHelper::GetInt(LocalPrefKeys::KEY_GAME_WINSTREAK_NEW),
          .winLoseValue = LocalPrefsHelper::GetInt(LocalPrefKeys::KEY_GAME_WINLOSE_VALUE)};
}

void WinStreaks::Store() const {
  const WinStreaks stored = Load();
  // Writes only what differs from the saved values.
  if (flawless != stored.flawless) LocalPrefsHelper::SetInt(LocalPrefKeys::KEY_GAME_WINSTREAK, flawless);
  if (unbeaten != stored.unbeaten) LocalPrefsHelper::SetInt(LocalPrefKeys::KEY_GAME_WINSTREAK_NEW, unbeaten);
  if (winLoseValue != stored.winLoseValue) {
    LocalPrefsHelper::SetInt(LocalPrefKeys::KEY_GAME_WINLOSE_VALUE, winLoseValue);
  }
}

WinStreaks WinStreaks::After(const FrontierWin& win, const GameCommonConfig& config) const {
  WinStreaks next = *this;
  const bool isRetry = win.plays > 1;
  // The win itself counts, so a broken streak restarts at 1, not 0.
  if (win.level >= config.LowHighUnlockLevel) next.flawless = isRetry || win.propsUsed > 0 ? 1 : flawless + 1;
  if (win.level < config.DiffValueStartLevel) return next;

  next.unbeaten = isRetry || win.fails > 0 ? 1 : unbeaten + 1;
  if (isRetry) return next;
  if (win.propsUsed > 1) --next.winLoseValue;
  // With unbeaten at 3 on level 11, next.unbeaten is 4 and the rise 3 * 3 = 9, or 8 net if two
  // props were used.
  next.winLoseValue += Rise(next.unbeaten - 1, win.level, config.WinStreakDiffValue);
  return next;
}

}  // namespace ZtGame
