#pragma once

#include <fmt/format.h>

#include <atomic>
#include <cstddef>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

namespace ZtGame {

// Calls `work` with the index of each level, on several threads. Returns a line for each call that threw.
template <class Level, class Work>
std::vector<std::string> ForEachLevel(const std::vector<Level>& levels, int threads, Work work) {
  std::vector<std::string> faults(levels.size());
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers;
  for (int i = 0; i < threads; ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (size_t index; (index = next++) < levels.size();) {
        try {
          work(index);
        } catch (const std::runtime_error& error) {
          faults[index] = fmt::format("level {}: {}", levels[index].LevelId, error.what());
        }
      }
    }));
  }
  for (std::future<void>& worker : workers) worker.get();
  std::erase(faults, "");
  return faults;
}

}  // namespace ZtGame
