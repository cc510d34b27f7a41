#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "framework/network/address_lookup.h"

namespace ZtFramework {

// Remembers, for this run, the address that each host name resolved to, so that reconnects need no lookup.
// Main thread only.
class HostMgr : public engine::Singleton<HostMgr> {
 public:
  static HostMgr& GetInstance() { return Instance(); }

  // The text to connect to: the remembered address in that family, else the host itself. A name is looked up anew.
  std::string CachedHostName(const std::string& host, bool ipv4);

  // True for a text in square brackets, and for integers joined by dots.
  static bool IsIP(std::string_view host);

  // Looks the host up in the background and remembers its first address. A failure changes nothing.
  void SearchIPByHostName(const std::string& host);
  void AddCachedHostAfterSolve(const std::string& host, const std::string& address, bool ipv4);

  // "host~address;" for each entry, the IPv4 ones first.
  std::string CachedToString() const;

  // The last address of that family among the device's network interfaces.
  static std::optional<std::string> GetLocalIP(ADDRESSFAM family);
  // Writes all of the device's addresses to the debug log.
  static void GetLocalIPAddress();

 private:
  void OnLookupDone(const std::string& host, const std::vector<IpAddress>& found);

  std::map<std::string, std::string> dnsCachesIpv4_;
  std::map<std::string, std::string> dnsCachesIpv6_;  // Addresses in square brackets.
  std::map<std::string, AddressLookup> lookups_;      // Those under way, by host.
};

}  // namespace ZtFramework
