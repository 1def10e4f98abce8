/*
 * Simulates a network inside one process. A shared Wire records each LoopbackTransport by number,
 * which transport listens on each port, and every link end with the number of its peer end.
 * Connect, Send and Disconnect push events straight into the other transport's inbox, and they are
 * handled only when that transport is polled. Session queries queue at the listener and are
 * answered during its Poll, and each answer goes into the asker's answer queue. LoopbackNetwork
 * builds LinkedSessions on these transports, so tests run the same session code as the real
 * network.
 */
#include "platform/loopback_session.h"

#include <deque>
#include <map>
#include <utility>

#include "platform/linked_session.h"

namespace platform {

namespace {

// Declared early because Wire holds pointers to it before the class is defined.
class LoopbackTransport;

// A link's end: the transport it belongs to and the number the other end knows it by.
struct LinkEnd {
    // The number of the transport that owns this end.
    uint32_t transport = 0;
    uint32_t peerLink = 0;
};

}  // namespace

// Who is on the wire, who listens where, and which link ends meet.
struct LoopbackNetwork::Wire {
    // Each transport adds itself in its constructor and removes itself in its destructor.
    std::map<uint32_t, LoopbackTransport*> transports;
    std::map<uint16_t, uint32_t> listeners;  // port → transport
    // Each connection has two entries, one per end, and each names the other as its peerLink.
    std::map<uint32_t, LinkEnd> links;
    uint32_t nextTransport = 1;
    uint32_t nextLink = 1;
    // Where the search starts when Listen is asked for port 0.
    uint16_t nextFreePort = 40000;
};

namespace {

class LoopbackTransport : public SessionTransport {
public:
    explicit LoopbackTransport(std::shared_ptr<LoopbackNetwork::Wire> wire)
        : wire_(std::move(wire)), id_(wire_->nextTransport++) {
        wire_->transports[id_] = this;
    }
    ~LoopbackTransport() override {
        // Closing first sends Disconnected to every peer before this transport leaves the map.
        Close();
        wire_->transports.erase(id_);
    }

    std::string TypeName() const override { return "ループバック"; }

    bool Listen(const std::string& /*bindAddress*/, uint16_t port) override {
        if (port == 0) {
            while (wire_->listeners.contains(wire_->nextFreePort)) ++wire_->nextFreePort;
            port = wire_->nextFreePort;
        }
        if (wire_->listeners.contains(port)) return false;
        wire_->listeners[port] = id_;
        port_ = port;
        return true;
    }
    uint16_t ListeningPort() const override { return port_; }

    void Connect(const std::string& /*host*/, uint16_t port) override {
        LoopbackTransport* listener = Listener(port);
        if (!listener) {
            // An unreachable event carries link 0, since no link was made.
            inbox_.push_back({TransportEvent::Kind::Unreachable, 0, {}});
            return;
        }
        // Each connection uses two link numbers. On a fresh wire, the first Connect gives mine = 1
        // and theirs = 2.
        const uint32_t mine = wire_->nextLink++;
        const uint32_t theirs = wire_->nextLink++;
        wire_->links[mine] = {id_, theirs};
        wire_->links[theirs] = {listener->id_, mine};
        // Both ends get Connected, and each sees it only when polled.
        listener->inbox_.push_back({TransportEvent::Kind::Connected, theirs, {}});
        inbox_.push_back({TransportEvent::Kind::Connected, mine, {}});
    }

    void Send(uint32_t link, std::span<const uint8_t> packet) override {
        // A send on an unknown link, or on a link that belongs to another transport, goes nowhere.
        // The packet bytes are copied into the event.
        if (auto [other, otherLink] = OtherEnd(link); other)
            other->inbox_.push_back(
                {TransportEvent::Kind::Received, otherLink, {packet.begin(), packet.end()}});
    }

    void Disconnect(uint32_t link) override {
        auto [other, otherLink] = OtherEnd(link);
        if (other) other->inbox_.push_back({TransportEvent::Kind::Disconnected, otherLink, {}});
        // On an unknown link otherLink is 0, which names no entry because link numbers start at 1.
        wire_->links.erase(otherLink);
        wire_->links.erase(link);
    }

    void Close() override {
        // The links are collected first because Disconnect erases map entries during the loop.
        std::vector<uint32_t> mine;
        for (const auto& [link, end] : wire_->links)
            if (end.transport == id_) mine.push_back(link);
        for (uint32_t link : mine) Disconnect(link);
        if (port_ != 0) wire_->listeners.erase(port_);
        port_ = 0;
        // Undelivered events and queries are discarded.
        inbox_.clear();
        queries_.clear();
    }

    std::optional<TransportEvent> Poll() override {
        // Pending queries are answered at the start of every Poll, even when the inbox is empty.
        AnswerQueries();
        if (inbox_.empty()) return std::nullopt;
        TransportEvent event = std::move(inbox_.front());
        inbox_.pop_front();
        return event;
    }

    void Ask(const std::string& /*host*/, uint16_t port, std::span<const uint8_t> query) override {
        if (LoopbackTransport* listener = Listener(port))
            listener->queries_.push_back({id_, {query.begin(), query.end()}});
    }
    std::optional<std::vector<uint8_t>> TakeAnswer() override {
        if (answers_.empty()) return std::nullopt;
        std::vector<uint8_t> answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }
    void StopAsking() override { answers_.clear(); }

    std::string AddressForOthers(uint16_t port) const override {
        return "loopback:" + std::to_string(port);
    }

private:
    LoopbackTransport* Listener(uint16_t port) const {
        const auto it = wire_->listeners.find(port);
        return it == wire_->listeners.end() ? nullptr : wire_->transports.at(it->second);
    }
    std::pair<LoopbackTransport*, uint32_t> OtherEnd(uint32_t link) const {
        const auto mine = wire_->links.find(link);
        // A link counts only if this transport owns it.
        if (mine == wire_->links.end() || mine->second.transport != id_) return {nullptr, 0};
        const uint32_t otherLink = mine->second.peerLink;
        return {wire_->transports.at(wire_->links.at(otherLink).transport), otherLink};
    }
    // Queries are answered when the listener is serviced, as a real host answers from its loop.
    void AnswerQueries() {
        for (const auto& [asker, query] : queries_) {
            // The hook may be unset, and the asker may have been destroyed by now. In either case
            // no answer is delivered.
            const auto answer = AnswerQuery ? AnswerQuery(query) : std::nullopt;
            const auto it = wire_->transports.find(asker);
            if (answer && it != wire_->transports.end()) it->second->answers_.push_back(*answer);
        }
        queries_.clear();
    }

    std::shared_ptr<LoopbackNetwork::Wire> wire_;
    uint32_t id_;
    uint16_t port_ = 0;
    std::deque<TransportEvent> inbox_;
    std::deque<std::pair<uint32_t, std::vector<uint8_t>>> queries_;
    std::deque<std::vector<uint8_t>> answers_;
};

}  // namespace

LoopbackNetwork::LoopbackNetwork() : wire_(std::make_shared<Wire>()) {}
LoopbackNetwork::~LoopbackNetwork() = default;

std::unique_ptr<Session> LoopbackNetwork::MakeSession() {
    return std::make_unique<LinkedSession>(MakeTransport());
}

std::unique_ptr<SessionTransport> LoopbackNetwork::MakeTransport() {
    return std::make_unique<LoopbackTransport>(wire_);
}

}  // namespace platform
