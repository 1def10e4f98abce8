#pragma once
#include <memory>

#include "platform/session.h"
#include "platform/session_transport.h"

namespace platform {

// The wire between sessions of one process, for tests: two games in one test meet through it with
// the same events, in the same order, as over ENet. Nothing arrives until the receiving session is
// serviced. Addresses are ports: a joiner reaches whoever listens on the port, whatever the host.
class LoopbackNetwork {
public:
    LoopbackNetwork();
    ~LoopbackNetwork();
    LoopbackNetwork(const LoopbackNetwork&) = delete;
    LoopbackNetwork& operator=(const LoopbackNetwork&) = delete;

    std::unique_ptr<Session> MakeSession();
    // A bare transport on this wire, to play a peer that does not follow the handshake.
    std::unique_ptr<SessionTransport> MakeTransport();

    struct Wire;

private:
    std::shared_ptr<Wire> wire_;
};

}  // namespace platform
