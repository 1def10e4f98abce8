#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// Where a new session listens when nobody says otherwise.
constexpr uint16_t DefaultSessionPort = 24150;
// The largest packet a session sends or accepts. The largest match message is 324 bytes; anything
// near this size is a peer that is not playing our game.
constexpr size_t MaxSessionPacket = 4096;
// Names on the wire, in Shift-JIS bytes.
constexpr size_t MaxPlayerNameBytes = 10;
constexpr size_t MaxSessionNameBytes = 32;

// A participant of the session. Identifier 0 is never a participant: sending to 0 means "everyone
// else".
struct SessionPlayer {
    uint32_t Id = 0;
    std::string Name;  // UTF-8
    bool Remote = false;
};

// What a session tells the game, always from OpenSession, Service or SendMessage on the main
// thread, never in the middle of a frame.
class SessionEvents {
public:
    virtual ~SessionEvents() = default;
    virtual void OnSessionMessage(const SessionPlayer& from, std::span<const uint8_t> bytes) = 0;
    // Raised for the local participant too, when the session opens.
    virtual void OnPlayerJoined(const SessionPlayer& player) = 0;
    // Raised after the participant is gone from Players.
    virtual void OnPlayerLeft(const SessionPlayer& player) = 0;
    // This machine turned a joiner away (another program or another version of ours).
    virtual void OnJoinerRefused(const std::string& /*why*/) {}
};

// How to open a session: create one, or join the one at an address.
struct SessionRequest {
    bool Create = true;
    std::string SessionName;  // UTF-8; a joiner leaves it empty and learns the host's
    std::string PlayerName;   // UTF-8, cut to MaxPlayerNameBytes of Shift-JIS on the wire
    std::string Address;      // a joiner's HOST[:PORT]
    uint16_t Port = DefaultSessionPort;  // where a new session listens; 0 lets the system choose
    std::string BindAddress;   // the address a new session listens on; empty is every address
    double PatienceMs = 5000;  // how long a joiner keeps trying
};

enum class SessionState : uint8_t { Closed, Opening, Open, Failed };

// What the address asked on the join page holds.
struct SessionListing {
    enum class Status : uint8_t { Idle, Asking, Found, NoAnswer };
    Status status = Status::Idle;
    std::string SessionName;
    std::vector<std::string> Players;  // UTF-8, the host first
};

// The text of a session failure the player is shown.
class SessionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A reliable, ordered message service between two machines. Nothing here blocks the frame loop:
// OpenSession starts the opening and Service, called every frame, carries it on and delivers what
// arrived.
class Session {
public:
    virtual ~Session() = default;

    virtual void SetEvents(SessionEvents* events) = 0;
    // Closes any open session first. A new session is open when this returns (or has failed);
    // a joiner is Opening until the host answers, refuses or the patience runs out.
    virtual void OpenSession(const SessionRequest& request) = 0;
    virtual SessionState State() const = 0;
    // Why the last opening failed, as the player reads it.
    virtual const std::string& Failure() const = 0;
    // Leaves and closes the session, saying goodbye; harmless when none is open.
    virtual void CloseSession() = 0;
    virtual void Service() = 0;

    // The local participant first, then the remote one.
    virtual std::vector<SessionPlayer> Players() const = 0;
    virtual SessionPlayer LocalPlayer() const = 0;
    // To a participant, or to 0 for every other one; to the local participant it is delivered at
    // once. Messages under 4 bytes or over the packet limit throw SessionError.
    virtual void SendMessage(uint32_t toPlayerId, std::span<const uint8_t> bytes) = 0;

    virtual std::string ConnectionType() const = 0;
    virtual std::string SessionName() const = 0;
    // The port a session created here listens on, or 0.
    virtual uint16_t ListeningPort() const = 0;

    // The join page: ask HOST[:PORT] every 200 ms what session it holds, until StopAsking.
    virtual void AskAddress(const std::string& address) = 0;
    virtual void StopAsking() = 0;
    virtual SessionListing Listing() const = 0;
    // What a joiner on another machine types to reach a session created here at the port.
    virtual std::string AddressForOthers(uint16_t port) const = 0;
};

}  // namespace platform
