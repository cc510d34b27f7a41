#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "framework/config/config_manager.h"

namespace ZtGame {

// The rows of a table, valid for the whole game; none when the table is empty.
template <class Row>
std::span<const Row> TableRows(std::string_view table) {
  const auto* rows = ZtFramework::ConfigManager::Instance().GetConfigDataSync<std::vector<Row>>(table);
  return rows ? std::span<const Row>(*rows) : std::span<const Row>();
}

}  // namespace ZtGame
