#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Hands addresses to the browser or the mail program. Each call answers whether one was started.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  // Refuses anything but an http or https address.
  bool Open(std::string_view url);
  bool OpenPage(const std::filesystem::path& file);
  bool ComposeMail(std::string_view recipient, std::string_view subject, std::string_view body);

  // Everything handed over so far, oldest first.
  const std::vector<std::string>& History() const { return history_; }

 private:
  bool Hand(std::string url);
  virtual bool Launch(const std::string& url) = 0;

  std::vector<std::string> history_;
};

// Starts xdg-open with the address as its only argument; no shell is involved.
class DesktopLinkOpener final : public LinkOpener {
  bool Launch(const std::string& url) override;

  std::vector<pid_t> children_;
};

// Starts nothing, for runs without a person in front of them.
class SilentLinkOpener final : public LinkOpener {
  bool Launch(const std::string&) override { return true; }
};

LinkOpener& Links();

// Escapes everything but letters, digits, "-._~" and the characters of `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

}  // namespace platform
