#pragma once

#include "engine/text/string_table.h"

namespace ZtFramework {

// Has the string table loaded during start-up, so that a fault in it stops the game there.
struct I18nMgr {
  void Initialize() { engine::StringTable::Instance(); }
};

// The first and the last member of the first wave both wait for the strings.
using LocalizationInit = I18nMgr;

}  // namespace ZtFramework
