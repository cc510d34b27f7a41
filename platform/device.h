#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

struct SystemLanguage {
  int Number = 0;
  std::string Name;  // In English, such as "German".
};

// Facts about the machine and its user's culture. The fields are public so that a test can pose as another device.
struct Device {
  std::string UniqueIdentifier;
  std::string Name;
  std::string Model;
  std::string OperatingSystem;
  std::string CultureName;  // Such as "en-US".
  SystemLanguage Language;
  Reachability InternetReachability = Reachability::LocalNetwork;
  // When set, reported in place of the real figure.
  std::optional<int64_t> FixedAvailableMemory;

  static Device Detect();

  // In bytes; 0 if the system does not say.
  int64_t AvailableMemory() const;
  // The first IPv4 or IPv6 address of this machine's own host name, or empty.
  static std::string OwnAddress();
};

Device& ThisDevice();

// "de-DE" for the locale "de_DE.UTF-8@euro". The "C" locale and anything unreadable give "en-US".
std::string CultureOfLocale(std::string_view locale);
SystemLanguage LanguageOfCulture(std::string_view culture);

// What the application is called and which version this is.
struct AppInfo {
  std::string ProductName;
  std::string Identifier;
  std::string Version;
};

AppInfo App();

}  // namespace platform
