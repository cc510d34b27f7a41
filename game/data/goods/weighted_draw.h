#pragma once

#include <algorithm>
#include <cstdint>
#include <ranges>

#include "engine/core/random.h"

namespace ZtGame {

// Draws one entry of `pool` with a chance in proportion to its Weight. Null when no entry has a weight above 0.
template <class Pool>
const std::ranges::range_value_t<Pool>* DrawByWeight(const Pool& pool) {
  int64_t total = 0;
  for (const auto& entry : pool) total += std::max(entry.Weight, 0);
  if (total == 0) return nullptr;

  auto ticket = static_cast<int64_t>(engine::Random::Stream().Next() % static_cast<uint64_t>(total));
  for (const auto& entry : pool) {
    ticket -= std::max(entry.Weight, 0);
    if (ticket < 0) return &entry;
  }
  return nullptr;
}

}  // namespace ZtGame
