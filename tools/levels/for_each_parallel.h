#pragma once

#include <atomic>
#include <cstddef>
#include <future>
#include <vector>

namespace ZtGame {

// Calls `work` with each index below `count`, on several threads; passes on what a call throws.
template <class Work>
void ForEachParallel(size_t count, int threads, Work work) {
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers;
  for (int i = 0; i < threads; ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (size_t index; (index = next++) < count;) work(index);
    }));
  }
  for (std::future<void>& worker : workers) worker.get();
}

}  // namespace ZtGame
