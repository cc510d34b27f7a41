#pragma once

namespace ZtFramework {

// Registers the dialog effects and interface components for use in templates.
void RegisterUiComponents();

}  // namespace ZtFramework
