#pragma once

namespace ZtFramework {

// Registers the framework's components for use in templates.
void RegisterFrameworkModule();

}  // namespace ZtFramework
