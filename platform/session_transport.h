#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Something that happened on a link.
struct TransportEvent {
    enum class Kind : uint8_t {
        Connected,     // a link is up: a joiner arrived, or our own connection succeeded
        Received,      // a whole packet arrived on the link
        Disconnected,  // the link is gone: a goodbye, or the other side stopped answering
        Unreachable,   // our own connection cannot be made at all (the address does not resolve)
    };
    Kind kind = Kind::Received;
    uint32_t link = 0;
    std::vector<uint8_t> bytes;
};

// What carries a session's packets: links to other machines, one reliable ordered channel each.
// The session above speaks its handshake over it; the transport knows nothing of participants.
// Events queue up until Poll, which is where the transport does its work.
class SessionTransport {
public:
    virtual ~SessionTransport() = default;

    virtual std::string TypeName() const = 0;
    // Takes joiners at the port (0 lets the system choose); false when it cannot.
    virtual bool Listen(const std::string& bindAddress, uint16_t port) = 0;
    // The port actually listened on.
    virtual uint16_t ListeningPort() const = 0;
    // Starts reaching host:port; keeps trying until Connected or until Close.
    virtual void Connect(const std::string& host, uint16_t port) = 0;
    virtual void Send(uint32_t link, std::span<const uint8_t> packet) = 0;
    // A goodbye on one link once what is queued for it has gone out; no event follows.
    virtual void Disconnect(uint32_t link) = 0;
    // Goodbye to every link, waiting at most a second for it to go out, then stops listening.
    virtual void Close() = 0;
    virtual std::optional<TransportEvent> Poll() = 0;

    // Finding a session without joining it: a small query to an address and its answer. While
    // listening, the transport answers each query it receives with what AnswerQuery gives back;
    // packets that are no query get nothing.
    std::function<std::optional<std::vector<uint8_t>>(std::span<const uint8_t>)> AnswerQuery;
    virtual void Ask(const std::string& host, uint16_t port, std::span<const uint8_t> query) = 0;
    virtual std::optional<std::vector<uint8_t>> TakeAnswer() = 0;
    virtual void StopAsking() = 0;

    virtual std::string AddressForOthers(uint16_t port) const = 0;
};

}  // namespace platform
