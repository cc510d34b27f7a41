#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Hosts, ports, keys and ids. The defaults declare every setting and its type; overrides may only replace values.
// Everything that changes them throws SetupError, naming the source and the setting.
class DeploySettings {
 public:
  // A setting whose value is a JSON object. Values that are not texts are kept as their JSON text.
  using Table = std::map<std::string, std::string, std::less<>>;
  using Value = std::variant<bool, int64_t, double, std::string, Table>;

  // `source` names the text in error messages.
  DeploySettings(std::string_view defaultsJson, std::string_view source);

  void Override(std::string_view json, std::string_view source);
  // Takes "KEY=VALUE". A text stands bare; any other value is written as in JSON.
  void Assign(std::string_view assignment);

  // Asking for an undeclared setting, or for another type than its own, throws std::logic_error.
  const std::string& Text(std::string_view key) const;
  int Integer(std::string_view key) const;
  double Number(std::string_view key) const;
  bool Flag(std::string_view key) const;
  const Table& Values(std::string_view key) const;

 private:
  template <class T>
  const T& Get(std::string_view key) const;
  Value& Declared(std::string_view key, std::string_view source);
  void Replace(std::string_view key, Value value, std::string_view source);

  std::map<std::string, Value, std::less<>> values_;
};

DeploySettings& Deploy();

}  // namespace platform
