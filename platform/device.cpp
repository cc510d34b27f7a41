/*
 * Collects what the program knows about the machine from environment variables, uname, /etc, /sys
 * and /proc. Detect gathers the lasting facts once, turning the user's locale into a culture and
 * the culture into a numbered language. Free memory and the host's address are looked up afresh on
 * each call, and the application's own details come from the deploy settings.
 */
#include "platform/device.h"

#include <fmt/format.h>
#include <netdb.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>

#include "platform/deploy_settings.h"

namespace platform {
namespace {

struct KnownLanguage {
  std::string_view code;
  std::string_view name;
};

// Telemetry reports a language by its place in this list, so new ones go at the end.
constexpr KnownLanguage kLanguages[] = {
    {"", "Unknown"},      {"en", "English"},  {"ar", "Arabic"},    {"zh", "Chinese"},   {"cs", "Czech"},
    {"da", "Danish"},     {"nl", "Dutch"},    {"fi", "Finnish"},   {"fr", "French"},    {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},   {"hi", "Hindi"},     {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},    {"nb", "Norwegian"}, {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},   {"es", "Spanish"},   {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},  {"uk", "Ukrainian"}, {"vi", "Vietnamese"}};

// A file that is missing or unreadable leaves the line empty, just as an empty file does, so the
// fallback serves all these cases.
std::string FirstLine(const char* path, std::string_view fallback) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line.empty() ? std::string(fallback) : line;
}

std::string_view UserLocale() {
  // This is the POSIX order of precedence. A variable that is set but empty counts as not set.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(name); value && value[0]) return value;
  }
  return {};
}

utsname SystemNames() {
  // Zeroed first, so that the names are empty texts should uname fail.
  utsname names{};
  ::uname(&names);
  return names;
}

}  // namespace

std::string CultureOfLocale(std::string_view locale) {
  std::string culture(locale.substr(0, locale.find_first_of(".@")));
  // When the whole text is lower-case letters the search finds nothing, and min turns that into
  // the full length: "en" gives 2. "C" and "POSIX" give 0 and so fall back to "en-US".
  const size_t languageLength = std::min(culture.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), culture.size());
  if (languageLength < 2 || languageLength > 3) return "en-US";
  std::ranges::replace(culture, '_', '-');
  return culture;
}

SystemLanguage LanguageOfCulture(std::string_view culture) {
  const auto* found = std::ranges::find(kLanguages, culture.substr(0, culture.find('-')), &KnownLanguage::code);
  // An unlisted language becomes the first entry, number 0. "de-DE" is looked up as "de" and gives
  // number 9, "German".
  if (found == std::end(kLanguages)) found = kLanguages;
  return {static_cast<int>(found - kLanguages), std::string(found->name)};
}

Device Device::Detect() {
  const utsname system = SystemNames();
  const std::string culture = CultureOfLocale(UserLocale());
  // InternetReachability is not set here and keeps its default of LocalNetwork.
  return {.UniqueIdentifier = FirstLine("/etc/machine-id", system.nodename),
          .Name = system.nodename,
          .Model = FirstLine("/sys/class/dmi/id/product_name", system.machine),
          .OperatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
          .CultureName = culture,
          .Language = LanguageOfCulture(culture)};
}

int64_t Device::AvailableMemory() const {
  if (FixedAvailableMemory) return *FixedAvailableMemory;
  std::ifstream info("/proc/meminfo");
  std::string name;
  // Each round reads a name and a figure, then skips the rest of the line with its unit. The
  // figures are in units of 1024 bytes, so 1000 becomes 1024000.
  for (int64_t kilobytes = 0; info >> name >> kilobytes;
       info.ignore(std::numeric_limits<std::streamsize>::max(), '\n')) {
    if (name == "MemAvailable:") return kilobytes * 1024;
  }
  return 0;
}

std::string Device::OwnAddress() {
  addrinfo* first = nullptr;
  if (::getaddrinfo(SystemNames().nodename, nullptr, nullptr, &first) != 0) return {};
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(first, &::freeaddrinfo);
  // Zeroed, so that a failed conversion yields an empty address.
  char text[NI_MAXHOST] = {};
  ::getnameinfo(first->ai_addr, first->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
  return text;
}

AppInfo App() { return {Deploy().Text("app.name"), Deploy().Text("app.identifier"), Deploy().Text("app.version")}; }

}  // namespace platform
