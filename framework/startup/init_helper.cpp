/*
 * Picks one wave's members, sorts them by order and starts each in turn, returning the tasks for
 * the caller to await.
 */
#include "framework/startup/init_helper.h"

#include <map>

namespace ZtFramework::InitHelper {

std::vector<Task<>> GetInitTask(std::span<const WaveMember> members, InitWave wave) {
  std::multimap<int, const WaveMember*> ordered;
  for (const WaveMember& member : members) {
    if (member.Wave == wave) ordered.emplace(member.Order, &member);
  }
  std::vector<Task<>> tasks;
  for (const auto& [order, member] : ordered) {
    const Task<>& task = tasks.emplace_back(member->Start());
    // Result throws the error of a task that has already failed.
    if (task.IsDone()) task.Result();
  }
  return tasks;
}

}  // namespace ZtFramework::InitHelper
