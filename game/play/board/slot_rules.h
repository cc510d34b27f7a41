#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The rules of the slot bar, over plain faces.
namespace ZtGame {

inline constexpr int BaseNumberSlots = 7;
// The index of the slot that extra slots open.
inline constexpr int kEighthSlot = 7;
// The payloads of E_NOTIFY_GAME_EFFECT.
inline constexpr int kStartSlotWarning = 1;
inline constexpr int kEndSlotWarning = 2;

// Any number of extra slots opens just the eighth.
constexpr int SlotCapacity(int extraSlots) { return BaseNumberSlots + (extraSlots > 0 ? 1 : 0); }

// From two slots before the end, the bar warns the player.
constexpr bool IsNearlyFull(int validTiles, int extraSlots) { return validTiles >= SlotCapacity(extraSlots) - 2; }

// Where a tile enters the bar.
struct BarEntry {
  int slot = 0;
  // The slots of the two tiles with which it makes a triple; both lie before `slot`.
  std::optional<std::array<int, 2>> partners;
};

// A tile joins those of its face that still wait for a third, or else goes to the end. `bar` includes clearing tiles.
BarEntry EnterBar(std::span<const int> bar, int face);

// Books one of a level's two free revives in `record`, and answers the new record; none when the level has no more.
std::optional<std::string> SpendFreeRevive(std::string record, int levelId);

}  // namespace ZtGame
