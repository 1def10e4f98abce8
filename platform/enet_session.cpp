#include "platform/enet_session.h"

#include <enet/enet.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>

#include "platform/address_lookup.h"
#include "platform/clock.h"
#include "platform/linked_session.h"

namespace platform {

namespace {

constexpr size_t ListeningPeers = 8;  // the two of a session, joiners being refused, and askers
constexpr uint8_t Channels = 1;
// A peer that stops answering is dropped after 3 to 6 s without acknowledgement, well within the
// 10 s a player should wait to learn the other side is gone.
constexpr enet_uint32 TimeoutLimit = 32;
constexpr enet_uint32 TimeoutMinimumMs = 3000;
constexpr enet_uint32 TimeoutMaximumMs = 6000;
// How long one connection attempt may take before the joiner starts over on a fresh socket.
constexpr double AttemptMs = 1500;
constexpr double GoodbyeMs = 1000;
// Events handled in one service at most, so a flood cannot hold up the frame.
constexpr int MaxServiceRounds = 256;

void InitializeEnet() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() == 0) std::atexit(enet_deinitialize);
    });
}

class EnetTransport;
// The transport whose host is being serviced: ENet's intercept hook has no user data.
thread_local EnetTransport* servicing = nullptr;

class EnetTransport : public SessionTransport {
public:
    EnetTransport() { InitializeEnet(); }
    ~EnetTransport() override {
        Close();
        StopAsking();
    }
    EnetTransport(const EnetTransport&) = delete;
    EnetTransport& operator=(const EnetTransport&) = delete;

    std::string TypeName() const override { return "UDP/IP 接続 (ENet)"; }

    bool Listen(const std::string& bindAddress, uint16_t port) override {
        Close();
        ENetAddress address{ENET_HOST_ANY, port};
        if (!bindAddress.empty() && enet_address_set_host_ip(&address, bindAddress.c_str()) != 0)
            return false;
        host_ = CreateHost(&address, ListeningPeers);
        if (!host_) return false;
        host_->intercept = &EnetTransport::Intercept;
        listening_ = true;
        return true;
    }
    uint16_t ListeningPort() const override { return listening_ ? host_->address.port : 0; }

    void Connect(const std::string& host, uint16_t port) override {
        Close();
        target_ = std::make_unique<AddressLookup>(host);
        targetPort_ = port;
        attemptStart_ = -AttemptMs;
    }

    void Send(uint32_t link, std::span<const uint8_t> bytes) override {
        ENetPeer* peer = PeerOf(link);
        if (!peer) return;
        ENetPacket* packet =
            enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        if (enet_peer_send(peer, 0, packet) != 0) {
            enet_packet_destroy(packet);
            return;
        }
        enet_host_flush(host_);  // sent now, not at the next frame's service
    }

    void Disconnect(uint32_t link) override {
        ENetPeer* peer = PeerOf(link);
        if (!peer) return;
        peer->data = nullptr;
        links_.erase(link);
        enet_peer_disconnect_later(peer, 0);
        enet_host_flush(host_);
    }

    void Close() override;

    std::optional<TransportEvent> Poll() override {
        Pump();
        if (events_.empty()) return std::nullopt;
        TransportEvent event = std::move(events_.front());
        events_.pop_front();
        return event;
    }

    void Ask(const std::string& host, uint16_t port, std::span<const uint8_t> query) override;
    std::optional<std::vector<uint8_t>> TakeAnswer() override;
    void StopAsking() override {
        if (askSocket_ != ENET_SOCKET_NULL) enet_socket_destroy(askSocket_);
        askSocket_ = ENET_SOCKET_NULL;
        asked_.reset();
    }

    std::string AddressForOthers(uint16_t port) const override {
        return LocalIpv4Address() + ":" + std::to_string(port);
    }

private:
    static ENetHost* CreateHost(const ENetAddress* address, size_t peers) {
        ENetHost* host = enet_host_create(address, peers, Channels, 0, 0);
        if (host) host->maximumPacketSize = MaxSessionPacket;
        return host;
    }
    static uint32_t LinkOf(const ENetPeer* peer) {
        return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(peer->data));
    }
    ENetPeer* PeerOf(uint32_t link) const {
        const auto it = links_.find(link);
        return it == links_.end() ? nullptr : it->second;
    }
    uint32_t AddLink(ENetPeer* peer) {
        const uint32_t link = nextLink_++;
        peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(link));
        links_[link] = peer;
        enet_peer_timeout(peer, TimeoutLimit, TimeoutMinimumMs, TimeoutMaximumMs);
        return link;
    }

    void Pump();
    void Attempt();
    void Translate(const ENetEvent& event);
    static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent* event);

    ENetHost* host_ = nullptr;
    bool listening_ = false;
    std::map<uint32_t, ENetPeer*> links_;
    uint32_t nextLink_ = 1;
    std::deque<TransportEvent> events_;
    // A joiner's target and its current attempt.
    std::unique_ptr<AddressLookup> target_;
    uint16_t targetPort_ = 0;
    ENetPeer* attempt_ = nullptr;
    double attemptStart_ = 0;
    // The join page's question goes out on a plain socket of its own.
    ENetSocket askSocket_ = ENET_SOCKET_NULL;
    std::unique_ptr<AddressLookup> asked_;
    ENetAddress askedAddress_{};
};

void EnetTransport::Close() {
    target_.reset();
    attempt_ = nullptr;
    events_.clear();
    if (!host_) return;
    // Goodbye to every peer that is there, after what is queued for it; the rest are let go.
    bool waiting = false;
    for (size_t i = 0; i < host_->peerCount; ++i) {
        ENetPeer* peer = &host_->peers[i];
        if (peer->state == ENET_PEER_STATE_CONNECTED) {
            enet_peer_disconnect_later(peer, 0);
            waiting = true;
        } else if (peer->state != ENET_PEER_STATE_DISCONNECTED &&
                   peer->state != ENET_PEER_STATE_DISCONNECT_LATER &&
                   peer->state != ENET_PEER_STATE_DISCONNECTING) {
            enet_peer_reset(peer);
        } else if (peer->state != ENET_PEER_STATE_DISCONNECTED) {
            waiting = true;
        }
    }
    const double deadline = SteadyMilliseconds() + GoodbyeMs;
    ENetEvent event;
    while (waiting && SteadyMilliseconds() < deadline) {
        if (enet_host_service(host_, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
            enet_packet_destroy(event.packet);
        waiting = false;
        for (size_t i = 0; i < host_->peerCount; ++i)
            waiting = waiting || host_->peers[i].state != ENET_PEER_STATE_DISCONNECTED;
    }
    enet_host_destroy(host_);
    host_ = nullptr;
    listening_ = false;
    links_.clear();
}

void EnetTransport::Pump() {
    if (target_) Attempt();
    if (!host_) return;
    servicing = this;
    ENetEvent event;
    // −1 is a socket error, as a rule the "port unreachable" answer to a packet for a peer that
    // is gone; that peer's time-out deals with it, and servicing goes on.
    for (int round = 0; host_ && round < MaxServiceRounds; ++round) {
        const int got = enet_host_service(host_, &event, 0);
        if (got == 0) break;
        if (got > 0) Translate(event);
    }
    servicing = nullptr;
}

// A joiner tries again and again until the session above gives up. Each attempt gets a fresh
// socket, so a late answer to an abandoned attempt cannot upset the next one.
void EnetTransport::Attempt() {
    if (target_->Pending()) return;
    const auto address = target_->Address();
    if (!address) {
        target_.reset();
        events_.push_back({TransportEvent::Kind::Unreachable, 0, {}});
        return;
    }
    const double now = SteadyMilliseconds();
    if (now - attemptStart_ < AttemptMs) return;
    attemptStart_ = now;
    if (host_) enet_host_destroy(host_);
    host_ = CreateHost(nullptr, 1);
    if (!host_) return;
    const ENetAddress to{*address, targetPort_};
    attempt_ = enet_host_connect(host_, &to, Channels, 0);
}

void EnetTransport::Translate(const ENetEvent& event) {
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            if (!listening_) {
                if (event.peer != attempt_) return;
                target_.reset();
                attempt_ = nullptr;
            }
            events_.push_back({TransportEvent::Kind::Connected, AddLink(event.peer), {}});
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            if (const uint32_t link = LinkOf(event.peer))
                events_.push_back(
                    {TransportEvent::Kind::Received,
                     link,
                     {event.packet->data, event.packet->data + event.packet->dataLength}});
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            if (event.peer == attempt_) {
                attempt_ = nullptr;  // tried again once the attempt's time is up
            } else if (const uint32_t link = LinkOf(event.peer)) {
                links_.erase(link);
                event.peer->data = nullptr;
                events_.push_back({TransportEvent::Kind::Disconnected, link, {}});
            }
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
    }
}

// Session queries arrive outside ENet's own protocol, on the listening socket; the answer goes
// straight back to the sender.
int ENET_CALLBACK EnetTransport::Intercept(ENetHost* host, ENetEvent* /*event*/) {
    if (!servicing || !servicing->AnswerQuery) return 0;
    const auto answer = servicing->AnswerQuery({host->receivedData, host->receivedDataLength});
    if (!answer) return 0;
    ENetBuffer buffer{const_cast<uint8_t*>(answer->data()), answer->size()};
    enet_socket_send(host->socket, &host->receivedAddress, &buffer, 1);
    return 1;
}

void EnetTransport::Ask(const std::string& host, uint16_t port, std::span<const uint8_t> query) {
    if (!asked_ || asked_->Host() != host) asked_ = std::make_unique<AddressLookup>(host);
    const auto address = asked_->Address();
    if (!address) return;  // still looking it up, or it does not resolve: no answer will come
    if (askSocket_ == ENET_SOCKET_NULL) {
        askSocket_ = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
        if (askSocket_ == ENET_SOCKET_NULL) return;
        enet_socket_set_option(askSocket_, ENET_SOCKOPT_NONBLOCK, 1);
    }
    askedAddress_ = {*address, port};
    ENetBuffer buffer{const_cast<uint8_t*>(query.data()), query.size()};
    enet_socket_send(askSocket_, &askedAddress_, &buffer, 1);
}

std::optional<std::vector<uint8_t>> EnetTransport::TakeAnswer() {
    if (askSocket_ == ENET_SOCKET_NULL) return std::nullopt;
    std::vector<uint8_t> bytes(MaxSessionPacket);
    for (;;) {
        ENetAddress from{};
        ENetBuffer buffer{bytes.data(), bytes.size()};
        const int length = enet_socket_receive(askSocket_, &from, &buffer, 1);
        if (length <= 0) return std::nullopt;
        // Only the address asked may answer.
        if (from.host != askedAddress_.host || from.port != askedAddress_.port) continue;
        bytes.resize(static_cast<size_t>(length));
        return bytes;
    }
}

}  // namespace

std::unique_ptr<Session> MakeEnetSession() {
    return std::make_unique<LinkedSession>(MakeEnetTransport());
}

std::unique_ptr<SessionTransport> MakeEnetTransport() {
    return std::make_unique<EnetTransport>();
}

}  // namespace platform
