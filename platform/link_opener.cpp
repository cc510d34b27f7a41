/*
 * Turns web addresses, local files and mail drafts into URLs and passes them to a program that can
 * show them. The three public calls meet in Hand, which records the URL and then runs the virtual
 * Launch, so the history also holds URLs whose launch failed. An address that Open refuses never
 * enters the history.
 */
#include "platform/link_opener.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>

#include "engine/core/log.h"

namespace platform {

std::string PercentEncode(std::string_view text, std::string_view keep) {
  std::string encoded;
  for (const char letter : text) {
    // A plain char may be negative, which isalnum does not accept. A UTF-8 letter is escaped byte
    // by byte: "é" becomes %C3%A9.
    const auto byte = static_cast<unsigned char>(letter);
    const bool plain = (byte < 0x80 && std::isalnum(byte)) ||
                       std::string_view("-._~").find(letter) != std::string_view::npos ||
                       keep.find(letter) != std::string_view::npos;
    encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

bool LinkOpener::Open(std::string_view url) {
  if (url.starts_with("https://") || url.starts_with("http://")) return Hand(std::string(url));
  engine::Log::Warning("\"{}\" is not a web address and was not opened", url);
  return false;
}

bool LinkOpener::OpenPage(const std::filesystem::path& file) {
  return Hand("file://" + PercentEncode(std::filesystem::absolute(file).string(), "/"));
}

bool LinkOpener::ComposeMail(std::string_view recipient, std::string_view subject, std::string_view body) {
  return Hand(fmt::format("mailto:{}?subject={}&body={}", PercentEncode(recipient, "@"), PercentEncode(subject),
                          PercentEncode(body)));
}

bool LinkOpener::Hand(std::string url) { return Launch(history_.emplace_back(std::move(url))); }

bool DesktopLinkOpener::Launch(const std::string& url) {
  // waitpid gives 0 only for a child that still runs. Finished ones are reaped here, at the next
  // launch, and dropped from the list.
  std::erase_if(children_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
  std::string program = "xdg-open";
  std::string argument = url;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // Success means that xdg-open was started, not that it showed anything.
  if (const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    engine::Log::Warning("Cannot open {} with {}: {}", url, program, std::strerror(error));
    return false;
  }
  children_.push_back(child);
  return true;
}

}  // namespace platform
