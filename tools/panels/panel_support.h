#pragma once

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "engine/ui/text_input.h"
#include "framework/util/string_extention.h"
#include "game/prelude.h"

// What the developer panels share: reading their fields, refusing with a message, and rebuilding the level.
namespace ZtGame {

class GameWindow;

// Why a panel cannot do what was asked, in the words that it shows.
struct PanelError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs the action, and leaves the label empty or with the reason for which it was refused.
void ShowOutcome(Text& message, const Action& action);

// Throws a PanelError when the text is not a number.
template <class T>
T NumberOf(std::string_view text) {
  if (const std::optional<T> number = TryParse<T>(text)) return *number;
  throw PanelError(fmt::format("不是有效的数字：{}", text));
}

// The same for a field; a blank one gives nothing.
template <class T>
std::optional<T> NumberIn(const TextInput& field) {
  if (Trim(field.Value()).empty()) return std::nullopt;
  return NumberOf<T>(field.Value());
}

// Throws a PanelError unless the scene can go over to that map level. A challenge or save-the-fish scene is put
// together for its one level.
void RequireLevelFits(const GameWindow& window, int levelId);
// Throws a PanelError in those two kinds of scene.
void RequirePlainLevel(const GameWindow& window);
// Makes a level that fits the one in play, with its row's feature.
void SwitchLevel(GameWindow& window, int levelId);
// Gives both fills this seed for the boards to come; 0 leaves them their own.
void SetFillSeed(GameWindow& window, int seed);
// Drops the layout, so that the next build reads it again, and what is left of the last board's end.
void DropBoard(GameWindow& window);
// Builds the board of the level in play afresh.
void RebuildBoard(GameWindow& window);

}  // namespace ZtGame
