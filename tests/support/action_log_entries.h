/*
 * Turns the pending action log into plain strings that a test can compare, and empties it on the
 * way.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "framework/telemetry/action_log_files.h"
#include "framework/telemetry/mt_operation_manager.h"

namespace tests {

// The action-log entries since the last call, as "operation value|value|value|value".
inline std::vector<std::string> TakeEntries() {
  using ZtFramework::ActionLogFiles;
  // Must come before the read, which sees only the cache files. Deleting them afterwards keeps
  // these entries out of the next call.
  ZtFramework::MTOperationManager::GetInstance().SaveLogNotConnect();
  const auto batch = ActionLogFiles().ReadCache().value_or(ActionLogFiles::Batch());
  ActionLogFiles().DeleteBoth();
  std::vector<std::string> entries;
  for (const auto& entry : batch.log_info()) {
    entries.push_back(fmt::format("{} {}|{}|{}|{}", entry.log_number(), entry.field1(), entry.field2(), entry.field3(),
                                  entry.field4()));
  }
  return entries;
}

}  // namespace tests
