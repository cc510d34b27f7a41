#include "game/play/board/slot_rules.h"

#include <vector>

namespace ZtGame {
namespace {

constexpr int kLastFreeReviveLevel = 3;

}  // namespace

BarEntry EnterBar(std::span<const int> bar, int face) {
  const int size = static_cast<int>(bar.size());
  std::vector<int> alike;
  for (int slot = 0; slot < size; ++slot) {
    if (bar[slot] == face) alike.push_back(slot);
  }
  const size_t waiting = alike.size() % 3;
  if (waiting == 0) return {.slot = size};
  BarEntry entry{.slot = alike.back() + 1};
  if (waiting == 2) entry.partners = {alike[alike.size() - 2], alike.back()};
  return entry;
}

// The record holds a level's digit after its first revive, followed by an "a" after its second.
std::optional<std::string> SpendFreeRevive(std::string record, int levelId) {
  if (levelId > kLastFreeReviveLevel) return std::nullopt;
  const std::string level = std::to_string(levelId);
  if (record.find(level + "a") != std::string::npos) return std::nullopt;
  const size_t at = record.find(level);
  return at == std::string::npos ? record + level : record.insert(at + level.size(), "a");
}

}  // namespace ZtGame
