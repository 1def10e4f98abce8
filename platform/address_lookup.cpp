/*
 * Resolves host text to IPv4 addresses for AddressLookup and reports this machine's own address. A
 * numeric host is parsed in the constructor and is done at once. A name goes to a detached thread
 * that writes into the shared Result under its mutex, and Pending and Address read it under the
 * same lock.
 */
#include "platform/address_lookup.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>

#include <mutex>
#include <thread>

namespace platform {

struct AddressLookup::Result {
    std::mutex mutex;
    bool done = false;
    std::optional<uint32_t> address;
};

namespace {

std::optional<uint32_t> Resolve(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    // A failed query yields nothing, so once the lookup is done Address stays empty. Only the
    // first AF_INET entry is used.
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    const uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

}  // namespace

AddressLookup::AddressLookup(const std::string& host)
    : host_(host), result_(std::make_shared<Result>()) {
    in_addr numeric{};
    if (inet_pton(AF_INET, host.c_str(), &numeric) == 1) {
        result_->done = true;
        result_->address = numeric.s_addr;
        return;
    }
    // The thread keeps the result alive by itself, so a lookup given up on finishes unseen.
    std::thread([result = result_, host] {
        const auto address = Resolve(host);
        // Both fields change under one lock, so a reader never sees done without the address.
        const std::lock_guard lock(result->mutex);
        result->address = address;
        result->done = true;
    }).detach();
}

AddressLookup::~AddressLookup() = default;

bool AddressLookup::Pending() const {
    const std::lock_guard lock(result_->mutex);
    return !result_->done;
}

std::optional<uint32_t> AddressLookup::Address() const {
    const std::lock_guard lock(result_->mutex);
    return result_->address;
}

std::string LocalIpv4Address() {
    // Kept when getifaddrs fails or no interface qualifies.
    std::string address = "127.0.0.1";
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return address;
    for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
        // Interfaces are taken in the system's order, and the first one that is up and not the
        // loopback wins.
        if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) {
            address = text;
            break;
        }
    }
    freeifaddrs(interfaces);
    return address;
}

}  // namespace platform
