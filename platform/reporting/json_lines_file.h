#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace platform {

// A local record of what a service would have been sent, one JSON object a line. When the file would outgrow its
// cap it becomes "<name>.old", replacing the one before, so the two together never pass twice the cap.
class JsonLinesFile {
 public:
  static constexpr std::uintmax_t kDefaultCap = 256 * 1024;

  explicit JsonLinesFile(std::filesystem::path path, std::uintmax_t cap = kDefaultCap)
      : path_(std::move(path)), cap_(cap) {}

  // A line that cannot be written is lost, like an event that a service never received.
  void Append(const nlohmann::ordered_json& record) const;

 private:
  std::filesystem::path path_;
  std::uintmax_t cap_;
};

}  // namespace platform
