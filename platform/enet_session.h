#pragma once
#include <memory>

#include "platform/session.h"
#include "platform/session_transport.h"

namespace platform {

// Sessions over UDP through ENet: the game's own, and two-process tests on 127.0.0.1. The ENet
// host is serviced from Session::Service, on the frame loop; there is no thread of its own.
std::unique_ptr<Session> MakeEnetSession();

// The bare ENet transport, to play a peer that does not follow the handshake.
std::unique_ptr<SessionTransport> MakeEnetTransport();

}  // namespace platform
