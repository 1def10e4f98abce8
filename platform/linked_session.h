#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/session.h"
#include "platform/session_packets.h"
#include "platform/session_transport.h"

namespace platform {

// A session of two participants over any transport: the handshake (application, version, names),
// the participant list, the game's messages and the session query. ENet and the in-memory
// loopback differ only in the transport underneath, so both behave alike to the game.
class LinkedSession : public Session {
public:
    explicit LinkedSession(std::unique_ptr<SessionTransport> transport);
    ~LinkedSession() override;
    LinkedSession(const LinkedSession&) = delete;
    LinkedSession& operator=(const LinkedSession&) = delete;

    void SetEvents(SessionEvents* events) override { events_ = events; }
    void OpenSession(const SessionRequest& request) override;
    SessionState State() const override { return state_; }
    const std::string& Failure() const override { return failure_; }
    void CloseSession() override;
    void Service() override;

    std::vector<SessionPlayer> Players() const override;
    SessionPlayer LocalPlayer() const override { return local_; }
    void SendMessage(uint32_t toPlayerId, std::span<const uint8_t> bytes) override;

    std::string ConnectionType() const override { return transport_->TypeName(); }
    std::string SessionName() const override { return sessionName_; }
    uint16_t ListeningPort() const override {
        return hosting_ && state_ == SessionState::Open ? transport_->ListeningPort() : 0;
    }

    void AskAddress(const std::string& address) override;
    void StopAsking() override;
    SessionListing Listing() const override { return listing_; }
    std::string AddressForOthers(uint16_t port) const override {
        return transport_->AddressForOthers(port);
    }

private:
    struct Asking {
        std::string host;
        uint16_t port = 0;
        double lastAsked = -1e18;
        double lastHeard = 0;  // the last answer, or when the asking began
    };

    void Handle(const TransportEvent& event);
    void HostReceived(uint32_t link, std::span<const uint8_t> packet);
    void Greet(uint32_t link, const HelloPacket& hello);
    void JoinerReceived(std::span<const uint8_t> packet);
    void RemoteReceived(std::span<const uint8_t> packet);
    void RemoteGone();
    void BecomeOpen();
    void Fail(std::string why);
    void DropSilentJoiners();
    void ServiceAsking();
    std::optional<std::vector<uint8_t>> AnswerQuery(std::span<const uint8_t> query);

    std::unique_ptr<SessionTransport> transport_;
    SessionEvents* events_ = nullptr;
    SessionState state_ = SessionState::Closed;
    bool hosting_ = false;
    std::string failure_;
    std::string sessionName_;
    std::string address_;  // a joiner's address as typed, for its messages
    double deadline_ = 0;  // a joiner gives up at this steady time
    // The host's answers to session queries in the current second, and when that second began.
    double answerSecond_ = 0;
    int answersThisSecond_ = 0;
    SessionPlayer local_;
    std::optional<SessionPlayer> remote_;
    uint32_t remoteLink_ = 0;
    std::map<uint32_t, double> unGreeted_;  // the host's links that have not said hello, and since
    uint32_t nextJoinerId_ = 2;
    std::optional<Asking> asking_;
    SessionListing listing_;
};

}  // namespace platform
