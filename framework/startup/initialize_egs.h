#pragma once

#include "engine/scene/component_singleton.h"
#include "engine/task/task.h"
#include "framework/prelude.h"

namespace ZtFramework {

// Brings up the online-services core, which purchases wait for.
class InitializeEGS : public ComponentSingleton<InitializeEGS> {
 public:
  // Stays false for the whole run when the core fails.
  bool IsInitialized() const { return initialized_; }

 private:
  void OnFirstFrame() override { StartCore().Forget(); }
  Task<> StartCore();

  bool initialized_ = false;
};

}  // namespace ZtFramework
