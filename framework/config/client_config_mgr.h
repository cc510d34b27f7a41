#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "framework/prelude.h"

namespace ZtFramework {

// The named integers of the table "clientconfig".
class ClientConfigMgr : public Singleton<ClientConfigMgr> {
 public:
  // May run again after a hot update.
  void Initialize() { LoadCache(); }
  // Throws ContentError when the table is missing or empty or names a key twice.
  void LoadCache();

  // The default also answers for a value that does not fit 32 bits.
  int GetIntValueWithKey(std::string_view key, int defaultValue);
  int64_t GetBigIntValueWithKey(std::string_view key, int64_t defaultValue);
  bool GetBoolValueWithKey(std::string_view key) { return GetBigIntValueWithKey(key, 0) != 0; }
  // How often an ad format may try to load.
  int GetIntTryLoadAd() { return GetIntValueWithKey("tryLoadAd", 3); }

 private:
  std::optional<NameMap<int64_t>> values_;
};

}  // namespace ZtFramework
