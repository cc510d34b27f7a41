#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "framework/prelude.h"

namespace ZtFramework {

struct PopupConfig : Singleton<PopupConfig> {
  // From a dialog's class name, without namespaces, to its template.
  NameMap<std::string> DialogToAsset;
};

}  // namespace ZtFramework
