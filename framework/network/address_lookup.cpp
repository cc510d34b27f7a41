/*
 * Resolves a host with getaddrinfo on a detached thread and turns the socket addresses found into
 * text. The thread and the AddressLookup object share only a mutex and the callback. Both sides
 * take the mutex, so destruction either clears the callback before it runs or waits until it has
 * returned.
 */
#include "framework/network/address_lookup.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <mutex>
#include <thread>

namespace ZtFramework {
namespace {

// Where the IPv4 address starts inside a mapped IPv6 address.
constexpr int kMappedOffset = 12;

IpAddress Format(ADDRESSFAM family, const void* bytes) {
  char text[INET6_ADDRSTRLEN] = {};
  inet_ntop(family == ADDRESSFAM::IPv4 ? AF_INET : AF_INET6, bytes, text, sizeof text);
  return {text, family};
}

std::vector<IpAddress> Resolve(const std::string& host, std::optional<ADDRESSFAM> family) {
  // Naming one socket type keeps getaddrinfo from listing the same address once per type.
  addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  if (family) hints.ai_family = family == ADDRESSFAM::IPv4 ? AF_INET : AF_INET6;
  addrinfo* first = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &first) != 0) return {};
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> release(first, freeaddrinfo);

  std::vector<IpAddress> addresses;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    if (auto address = ToIpAddress(entry->ai_addr)) addresses.push_back(std::move(*address));
  }
  return addresses;
}

}  // namespace

std::optional<IpAddress> ToIpAddress(const sockaddr* address) {
  if (!address) return std::nullopt;
  if (address->sa_family == AF_INET) {
    return Format(ADDRESSFAM::IPv4, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
  }
  if (address->sa_family != AF_INET6) return std::nullopt;
  const in6_addr& bytes = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
  // The last 4 of the 16 bytes hold the IPv4 address, so only these are formatted.
  if (IN6_IS_ADDR_V4MAPPED(&bytes)) return Format(ADDRESSFAM::IPv4, bytes.s6_addr + kMappedOffset);
  return Format(ADDRESSFAM::IPv6, &bytes);
}

struct AddressLookup::Shared {
  std::mutex mutex;
  Callback done;
};

AddressLookup::AddressLookup(std::string host, std::optional<ADDRESSFAM> family, Callback done)
    : shared_(std::make_shared<Shared>()) {
  shared_->done = std::move(done);
  // The thread holds its own reference to the shared state and never touches `this`, so the mutex
  // outlives the lookup object.
  std::thread([shared = shared_, host = std::move(host), family] {
    std::vector<IpAddress> addresses = Resolve(host, family);
    const std::scoped_lock lock(shared->mutex);
    if (shared->done) shared->done(std::move(addresses));
  }).detach();
}

AddressLookup::~AddressLookup() {
  // The callback runs under this mutex, so it must not destroy its own lookup: the thread would
  // wait for itself.
  const std::scoped_lock lock(shared_->mutex);
  shared_->done = nullptr;
}

}  // namespace ZtFramework
