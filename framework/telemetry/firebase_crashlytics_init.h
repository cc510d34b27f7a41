#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace ZtFramework {

// Starts the analytics service a moment after its first frame and, some seconds later, the remote configuration.
// If the service is not available, both stay off for the run.
class FirebaseCrashlyticsInit : public engine::Component {
 protected:
  void OnFirstFrame() override { Start().Forget(); }

 private:
  engine::Task<> Start();
};

}  // namespace ZtFramework
