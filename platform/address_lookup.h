#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A host name turned into an IPv4 address without holding up the frame loop: a numeric address is
// read at once, a name is looked up on a thread of its own. Abandoning a lookup never waits for
// it.
class AddressLookup {
public:
    explicit AddressLookup(const std::string& host);
    ~AddressLookup();
    AddressLookup(const AddressLookup&) = delete;
    AddressLookup& operator=(const AddressLookup&) = delete;

    const std::string& Host() const { return host_; }
    bool Pending() const;
    // The address in network byte order once known; nothing while pending or when the name
    // does not resolve.
    std::optional<uint32_t> Address() const;

private:
    struct Result;
    std::string host_;
    std::shared_ptr<Result> result_;
};

// The IPv4 address of this machine that others on its network would reach it by: the first
// interface that is up and not the loopback, else 127.0.0.1. Asks the system; sends nothing.
std::string LocalIpv4Address();

}  // namespace platform
