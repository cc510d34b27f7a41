/*
 * Answers host queries from two caches, one per address family, without waiting for the resolver.
 * A query starts a background lookup and returns what is cached so far, or the host name itself.
 * The result travels through the main-thread queue to OnLookupDone, which updates the cache for
 * later queries. `lookups_` holds the running lookups by host.
 */
#include "framework/network/host_mgr.h"

#include <ifaddrs.h>

#include <algorithm>

#include "engine/core/log.h"
#include "framework/events/main_thread_call.h"
#include "framework/prelude.h"
#include "framework/util/string_extention.h"

namespace ZtFramework {
namespace {

std::vector<IpAddress> LocalAddresses() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> release(first, freeifaddrs);

  std::vector<IpAddress> addresses;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface may have no address or one of another family; ToIpAddress gives nothing for
    // both.
    if (auto address = ToIpAddress(entry->ifa_addr)) addresses.push_back(std::move(*address));
  }
  return addresses;
}

}  // namespace

std::string HostMgr::CachedHostName(const std::string& host, bool ipv4) {
  if (IsIP(host)) return host;
  // Runs even when the host is cached, so later queries get a refreshed address.
  SearchIPByHostName(host);
  const auto& cache = ipv4 ? dnsCachesIpv4_ : dnsCachesIpv6_;
  const auto found = cache.find(host);
  return found == cache.end() || found->second.empty() ? host : found->second;
}

bool HostMgr::IsIP(std::string_view host) {
  // A bracketed host counts as an IPv6 literal. Otherwise each part between dots must be a number,
  // so one part with letters makes it a name.
  if (host.find('[') != std::string_view::npos && host.find(']', 1) != std::string_view::npos) return true;
  return std::ranges::all_of(Split(host, "."),
                             [](const std::string& part) { return ParseNumber<int>(part).has_value(); });
}

void HostMgr::SearchIPByHostName(const std::string& host) {
  // try_emplace starts no second lookup while one for this host is running. The callback runs on
  // the lookup's thread, so it only queues the result, and the manager is fetched again later
  // because it may be gone by then.
  lookups_.try_emplace(host, host, std::nullopt, [host, queue = MainThreadCall::Queue()](std::vector<IpAddress> found) {
    queue->AddCall([host, found = std::move(found)] {
      if (HostMgr* self = Existing()) self->OnLookupDone(host, found);
    });
  });
}

void HostMgr::OnLookupDone(const std::string& host, const std::vector<IpAddress>& found) {
  // Lets the next query start a new lookup. `host` is the queued call's own copy, so it stays
  // valid after the erase.
  lookups_.erase(host);
  // Only the first address is kept, so one lookup updates one family's cache, and a failed one
  // leaves both as they were.
  if (!found.empty()) AddCachedHostAfterSolve(host, found.front().text, found.front().family == ADDRESSFAM::IPv4);
}

// IPv6 addresses are stored in brackets, the form that IsIP recognizes.
void HostMgr::AddCachedHostAfterSolve(const std::string& host, const std::string& address, bool ipv4) {
  (ipv4 ? dnsCachesIpv4_ : dnsCachesIpv6_)[host] = ipv4 ? address : '[' + address + ']';
  Log::Debug("Host: {} : {}", host, address);
}

std::string HostMgr::CachedToString() const {
  std::string text;
  for (const auto* cache : {&dnsCachesIpv4_, &dnsCachesIpv6_}) {
    for (const auto& [host, address] : *cache) text += host + '~' + address + ';';
  }
  return text;
}

std::optional<std::string> HostMgr::GetLocalIP(ADDRESSFAM family) {
  std::optional<std::string> last;
  for (const IpAddress& address : LocalAddresses()) {
    // Later interfaces overwrite earlier ones, so the last match wins.
    if (address.family == family) last = address.text;
  }
  return last;
}

void HostMgr::GetLocalIPAddress() {
  for (const IpAddress& address : LocalAddresses()) Log::Debug("Local address: {}", address.text);
}

}  // namespace ZtFramework
