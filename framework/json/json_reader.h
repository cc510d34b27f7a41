#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ZtFramework {

// Malformed JSON, or a value that does not fit its field. The message says where.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A view of one value of a parsed document. It keeps the JSON library out of the files that read records.
// Every accessor throws JsonError when the value cannot be read as asked.
class JsonReader {
 public:
  using Visitor = std::function<void(const JsonReader&)>;

  // Parses UTF-8 text and hands its root to `visit`; views are valid only inside that call.
  static void Parse(std::string_view text, const Visitor& visit);

  bool IsNull() const;
  bool IsText() const;
  bool AsBool() const;
  int64_t AsInteger(int64_t min, int64_t max) const;
  double AsNumber() const;
  std::string AsText() const;

  // The member of that name, or else one whose name differs only in case.
  std::optional<JsonReader> Member(std::string_view name) const;
  void ForEachElement(const Visitor& visit) const;
  void ForEachMember(const Visitor& visit) const;

  // The name under which this value stands in its object.
  std::string_view Key() const { return key_; }
  int64_t IntegerKey() const;

  // Throws a JsonError that gives the place and the value.
  [[noreturn]] void Expected(std::string_view what) const;

 private:
  JsonReader(const nlohmann::json& value, const JsonReader* parent, std::string_view key, size_t row)
      : value_(&value), parent_(parent), key_(key), row_(row) {}
  std::string Place() const;

  const nlohmann::json* value_;
  const JsonReader* parent_;
  std::string_view key_;
  size_t row_;  // Counted from 1 in an array, 0 in an object.
};

}  // namespace ZtFramework
