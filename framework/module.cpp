#include "framework/module.h"

#include "engine/templates/component_registry.h"
#include "framework/prelude.h"

namespace ZtFramework {

void RegisterFrameworkModule() {}

}  // namespace ZtFramework
