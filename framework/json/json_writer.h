#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ZtFramework {

// Builds JSON text with members in the order in which they are written.
class JsonWriter {
 public:
  enum class Style { Compact, Indented };

  explicit JsonWriter(Style style = Style::Compact) : style_(style) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view name);

  void Null() { Append("null"); }
  void Bool(bool value) { Append(value ? "true" : "false"); }
  void Integer(int64_t value);
  // The shortest digits that read back as the same value; null for one that is not finite.
  void Number(float value);
  void Number(double value);
  void Text(std::string_view value);

  const std::string& Result() const { return text_; }

 private:
  enum class After { Opening, Key, Value };

  void Append(std::string_view token);
  void Open(char bracket);
  void Close(char bracket);
  void BreakLine();

  Style style_;
  After after_ = After::Key;
  size_t depth_ = 0;
  std::string text_;
};

}  // namespace ZtFramework
