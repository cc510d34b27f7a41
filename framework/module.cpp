/*
 * Calls the UI module's own registration first, then adds ErrorHandler and FirebaseCrashlyticsInit
 * to the shared component registry.
 */
#include "framework/module.h"

#include "engine/templates/component_registry.h"
#include "framework/prelude.h"
#include "framework/telemetry/error_handler.h"
#include "framework/telemetry/firebase_crashlytics_init.h"
#include "framework/ui/module.h"

namespace ZtFramework {

void RegisterFrameworkModule() {
  RegisterUiComponents();
  ComponentRegistry::Instance().Add<ErrorHandler, FirebaseCrashlyticsInit>();
}

}  // namespace ZtFramework
