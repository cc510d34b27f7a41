#include "framework/module.h"

#include "engine/templates/component_registry.h"
#include "framework/prelude.h"
#include "framework/ui/module.h"

namespace ZtFramework {

void RegisterFrameworkModule() { RegisterUiComponents(); }

}  // namespace ZtFramework
