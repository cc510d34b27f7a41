#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sockaddr;

namespace ZtFramework {

enum class ADDRESSFAM { IPv4, IPv6 };

struct IpAddress {
  std::string text;
  ADDRESSFAM family = ADDRESSFAM::IPv4;
};

// Nothing for other families. An IPv4 address mapped into IPv6 comes back as IPv4.
std::optional<IpAddress> ToIpAddress(const sockaddr* address);

// Looks a host name up on a thread of its own. The system's resolver cannot be interrupted, so the thread is
// never waited for: destroying the lookup only makes sure that the callback no longer runs.
class AddressLookup {
 public:
  // Runs on the lookup's thread, with no addresses when the lookup failed.
  using Callback = std::function<void(std::vector<IpAddress>)>;

  // Without a family, addresses of both are found.
  AddressLookup(std::string host, std::optional<ADDRESSFAM> family, Callback done);
  ~AddressLookup();
  AddressLookup(const AddressLookup&) = delete;
  AddressLookup& operator=(const AddressLookup&) = delete;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace ZtFramework
