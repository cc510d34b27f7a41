/*
 * Brings a level's configured tiles together on a board that already has its faces. In direct mode
 * the row's faces are simply written; otherwise the row is grouped by face, largest group first,
 * and each group is paired with the kind at the same position. Apart from direct mode, faces are
 * only swapped or renamed, which keeps the size of each set of equal faces.
 */
#include "game/levelgen/rules/const_fill.h"

#include <algorithm>

#include "game/data/ids/ranges.h"
#include "game/levelgen/rules/list_sort.h"

namespace ZtGame {
namespace {

std::vector<ConstFillInfo> GroupsOf(const NormalLevelConstFill& row, const Deal& deal) {
  return HandleConstFillInfo(row, static_cast<int>(deal.faces.size()));
}

// Nothing is exchanged here, so the number of tiles per face can change. A tile listed in two
// groups keeps the face of the later, smaller or equal one.
void WriteDirectly(const NormalLevelConstFill& row, Deal& deal) {
  for (const ConstFillInfo& group : GroupsOf(row, deal)) {
    for (const int number : group.numberList) deal.faces[number] = group.index;
  }
}

std::vector<int> TilesWithFace(const Deal& deal, int face) {
  std::vector<int> tiles;
  for (int number = 0; number < std::ssize(deal.faces); ++number) {
    if (deal.faces[number] == face) tiles.push_back(number);
  }
  return tiles;
}

// Exchanges faces so that the `wanted` tiles get those of the `holders`; returns the wanted tiles left without.
std::vector<int> Gather(std::vector<int> wanted, std::vector<int> holders, Deal& deal) {
  // Tiles that already have the face leave both lists. Wanted 1, 2, 3 with holders 2, 7 leaves 1
  // to swap with 7, and 3 is returned.
  std::erase_if(holders, [&](int tile) { return std::erase(wanted, tile) > 0; });
  const size_t exchanges = std::min(wanted.size(), holders.size());
  for (size_t i = 0; i < exchanges; ++i) std::swap(deal.faces[wanted[i]], deal.faces[holders[i]]);
  return {wanted.begin() + exchanges, wanted.end()};
}

}  // namespace

std::vector<ConstFillInfo> HandleConstFillInfo(const NormalLevelConstFill& row, int tiles) {
  std::vector<ConstFillInfo> groups;
  for (size_t k = 0; k < std::min(row.Config.size(), row.TileNumber.size()); ++k) {
    // Callers index `deal.faces` with these numbers, so those outside the board are dropped here.
    if (row.TileNumber[k] < 0 || row.TileNumber[k] >= tiles) continue;
    auto group = std::ranges::find(groups, row.Config[k], &ConstFillInfo::index);
    if (group == groups.end()) group = groups.insert(group, {.index = row.Config[k]});
    group->numberList.push_back(row.TileNumber[k]);
  }
  ListSort(groups, [](const ConstFillInfo& group) { return -std::ssize(group.numberList); });
  return groups;
}

void ApplyClassicConstFill(const NormalLevelConstFill& row, int mode, const std::vector<TileTypeInfo>& kinds,
                           Deal& deal) {
  if (mode == kDirectConstFill) return WriteDirectly(row, deal);
  std::vector<ConstFillInfo> groups = GroupsOf(row, deal);
  // This must come before the pairing: groups match kinds by position, so each dropped group moves
  // the later ones up by one kind.
  std::erase_if(groups, [](const ConstFillInfo& group) {
    return group.index >= EnumTileType::Normal.Max && !EnumTileType::Octopus.IsIn(group.index);
  });
  for (size_t i = 0; i < std::min(groups.size(), kinds.size()); ++i) {
    const int face = kinds[i].typeId;
    for (const int tile : Gather(groups[i].numberList, TilesWithFace(deal, face), deal)) {
      // When the board has too few tiles of the kind, one hidden in a shell is traded for the
      // tile's face, which becomes hidden instead.
      const auto hidden = std::ranges::find(deal.shellTypeList, face);
      if (hidden != deal.shellTypeList.end()) std::swap(*hidden, deal.faces[tile]);
    }
  }
}

void ApplyChallengeConstFill(const NormalLevelConstFill& row, int mode, std::vector<TileTypeInfo> kinds, Deal& deal) {
  if (mode == kDirectConstFill) return WriteDirectly(row, deal);
  const std::vector<ConstFillInfo> groups = GroupsOf(row, deal);
  for (size_t i = 0; i < std::min(groups.size(), kinds.size()); ++i) {
    const int oldFace = kinds[i].typeId;
    const int newFace = groups[i].index;
    // Renaming goes both ways so that two kinds never merge. With kinds 5, 9 and groups 9, 2, the
    // first round turns the kinds into 9, 5, and the second then renames 5 to 2.
    const auto exchange = [&](int& face) { face = face == oldFace ? newFace : face == newFace ? oldFace : face; };
    // The hidden faces follow, or the shells would deal tiles that match nothing.
    std::ranges::for_each(deal.shellTypeList, exchange);
    std::ranges::for_each(deal.faces, exchange);
    std::ranges::for_each(kinds, exchange, &TileTypeInfo::typeId);
    std::vector<int> wanted = groups[i].numberList;
    // A shell's entry is its shell face; swapping it would move that face off the tile recorded as
    // the shell.
    std::erase_if(wanted, [&](int tile) { return EnumTileType::Shell.IsIn(deal.faces[tile]); });
    Gather(wanted, TilesWithFace(deal, newFace), deal);
  }
}

}  // namespace ZtGame
