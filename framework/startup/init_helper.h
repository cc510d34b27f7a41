#pragma once

#include <concepts>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/task/task.h"
#include "framework/prelude.h"

namespace ZtFramework {

// Anything that start-up can start: Initialize returns a task, or nothing when it has no need to wait.
template <class T>
concept IStartInitializer = requires(T initializer) { initializer.Initialize(); };

// Each wave is awaited as a whole before the next begins.
enum class InitWave {
  InitializerIndependent,  // stands alone
  Initializer,             // reads the player's files
  AfterInitializer,        // builds on both
  SceneSwitch,             // loads the first real scene
};

struct WaveMember {
  InitWave Wave;
  int Order;
  std::function<Task<>()> Start;
};

namespace InitHelper {

template <IStartInitializer T>
Task<> Start(T& initializer) {
  if constexpr (std::is_void_v<decltype(initializer.Initialize())>) {
    initializer.Initialize();
    co_return;
  } else {
    co_await initializer.Initialize();
  }
}

// A singleton is started on its one instance, any other class on a new object that lives as long as its task.
template <IStartInitializer T>
Task<> StartInstance() {
  if constexpr (std::derived_from<T, Singleton<T>>) {
    co_await Start(T::Instance());
  } else {
    T initializer;
    co_await Start(initializer);
  }
}

template <IStartInitializer T>
WaveMember Member(InitWave wave, int order = 0) {
  return {wave, order, &StartInstance<T>};
}

// Starts the members of one wave by ascending order, ties as listed. One that fails before its first wait stops the
// rest from starting, and its error is thrown.
std::vector<Task<>> GetInitTask(std::span<const WaveMember> members, InitWave wave);

}  // namespace InitHelper
}  // namespace ZtFramework
