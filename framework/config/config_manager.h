#pragma once

#include <any>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "framework/json/json.h"
#include "framework/prelude.h"

namespace google::protobuf {
class MessageLite;
}

namespace ZtFramework {

// Reads tables and level layouts: from the hot-update folder, or else, also when that copy is malformed, from the
// package. One that is missing from the package or malformed there throws ContentError.
class ConfigManager : public Singleton<ConfigManager> {
 public:
  // The decoded table, which stays valid for the whole game, also past Clear. Null for an empty table file.
  // A name is always asked for with the same type.
  template <class T>
  const T* GetConfigDataSync(std::string_view name) {
    const std::any* table = Table(name, [](std::string_view json) { return std::any(FromJson<T>(json)); });
    return table ? &std::any_cast<const T&>(*table) : nullptr;
  }

  // Decodes "Level<fillId>.bytes" afresh. The prefix names the packaged folder; a hot update has only one.
  template <class Message>
  Message ReadMapLayoutData(int fillId, std::string_view prefix) {
    Message layout;
    ReadLayout(fillId, prefix, layout);
    return layout;
  }

  // The full path of the file in the hot-update folder, if it is there.
  std::optional<std::string> CheckTheHotGameConfigExist(std::string_view name, std::string_view extension) const;

  // Makes the next look-up of each table read it again.
  void Clear() { cache_.clear(); }

 private:
  using Consumer = std::function<void(const std::string& bytes)>;

  const std::any* Table(std::string_view name, std::any (*decode)(std::string_view));
  void ReadLayout(int fillId, std::string_view prefix, google::protobuf::MessageLite& layout);
  bool ReadHotFile(std::string_view name, std::string_view extension, const Consumer& consume) const;
  static void ReadPackaged(std::string_view address, const Consumer& consume);

  NameMap<const std::any*> cache_;
  // Every table ever decoded, because callers keep pointers to rows.
  std::list<std::any> tables_;
};

}  // namespace ZtFramework
