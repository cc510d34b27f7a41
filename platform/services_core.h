#pragma once

#include <string>

#include "engine/task/task.h"

namespace platform {

// The online-services core, which the store needs before it can start.
class ServicesCore {
 public:
  virtual ~ServicesCore() = default;

  // Fails when the core cannot come up.
  virtual engine::Task<> Initialize(std::string environment) = 0;
};

// A desktop has nothing to bring up, so it is ready at once.
class LocalServicesCore final : public ServicesCore {
 public:
  engine::Task<> Initialize(std::string) override { return {}; }
};

}  // namespace platform
