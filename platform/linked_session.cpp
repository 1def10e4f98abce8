/*
 * Runs a two-player session over a SessionTransport, driven by Service, which drains transport
 * events into Handle. The host listens and notes each new link in unGreeted_ until that link sends
 * a hello. It welcomes the first compatible link as remote_ and refuses any others. A joiner
 * connects, sends its hello, and waits for a welcome or a refusal before its deadline. After that,
 * only packets on remoteLink_ reach the game as messages. Separately, a join page can poll an
 * address with session queries, and the host answers through the hook set in the constructor,
 * limited to a number of answers per second.
 */
#include "platform/linked_session.h"

#include <charconv>

#include "platform/clock.h"
#include "platform/session_packets.h"

namespace platform {

namespace {

// The host always takes id 1. Joiners take ids from nextJoinerId_, which starts at 2 and only
// increases.
constexpr uint32_t HostId = 1;
// A link that has not said hello by then is not one of our players.
constexpr double HelloPatienceMs = 5000;
// At 200 ms a join page sends five queries a second. With AnswerPatienceMs at 1500, about seven
// queries go unanswered before the listing turns to NoAnswer.
constexpr double AskIntervalMs = 200;
// The join page gives up on an address that has said nothing for this long.
constexpr double AnswerPatienceMs = 1500;
// A host answers at most this many session queries a second (a join page asks five times a
// second), so forged queries cannot turn it into a source of traffic aimed at someone else.
constexpr int AnswersPerSecond = 50;
// SendMessage throws on shorter messages, and RemoteReceived drops them.
constexpr size_t MinMessageBytes = 4;

std::string CannotOpen(const std::string& address) {
    return address + " を開けません";
}

// HOST[:PORT]; false for an empty host or a port that is no port.
bool ParseAddress(const std::string& text, std::string& host, uint16_t& port) {
    // The split is at the last colon: "host:7777" gives port 7777, and text with no colon keeps
    // the whole text as host with the default port. A port like "70000" overflows uint16_t, so
    // from_chars reports an error. ":7777" fails because its host is empty.
    const size_t colon = text.rfind(':');
    host = text.substr(0, colon);
    port = DefaultSessionPort;
    if (colon != std::string::npos) {
        const std::string digits = text.substr(colon + 1);
        const char* end = digits.data() + digits.size();
        const auto [ptr, ec] = std::from_chars(digits.data(), end, port);
        if (ec != std::errc() || ptr != end || port == 0) return false;
    }
    return !host.empty();
}

}  // namespace

LinkedSession::LinkedSession(std::unique_ptr<SessionTransport> transport)
    : transport_(std::move(transport)) {
    // This hook is how the transport gets this session's reply to a session query. A nullopt
    // result means no answer.
    transport_->AnswerQuery = [this](std::span<const uint8_t> query) { return AnswerQuery(query); };
}

// Closing first notifies the other end and clears the session state. StopAsking then drops any
// queued answers.
LinkedSession::~LinkedSession() {
    CloseSession();
    transport_->StopAsking();
}

void LinkedSession::OpenSession(const SessionRequest& request) {
    // Any earlier session is closed first, so the same object can be opened again.
    CloseSession();
    failure_.clear();
    hosting_ = request.Create;
    // Our own names as the other side will read them, so both machines show the same.
    local_ = {0, NameFromWire(NameToWire(request.PlayerName, MaxPlayerNameBytes)), false};
    sessionName_ = NameFromWire(NameToWire(request.SessionName, MaxSessionNameBytes));
    if (hosting_) {
        if (!transport_->Listen(request.BindAddress, request.Port)) {
            Fail("セッション '" + sessionName_ + "' を開けません（ポート " +
                 std::to_string(request.Port) + " を使えません）");
            return;
        }
        // The host is Open at once with itself as the only player, and OnPlayerJoined reports it.
        local_.Id = HostId;
        BecomeOpen();
        return;
    }
    address_ = request.Address;
    std::string host;
    uint16_t port = 0;
    if (!ParseAddress(request.Address, host, port)) {
        Fail(CannotOpen(address_));
        return;
    }
    // A joiner stays Opening until a welcome, a refusal, a disconnect, an unreachable event or the
    // deadline. Service checks the deadline.
    state_ = SessionState::Opening;
    deadline_ = SteadyMilliseconds() + request.PatienceMs;
    transport_->Connect(host, port);
}

void LinkedSession::CloseSession() {
    // failure_ is kept here, so Failure() still reads after closing. Only OpenSession clears it.
    transport_->Close();
    remote_.reset();
    unGreeted_.clear();
    local_ = {};
    state_ = SessionState::Closed;
}

void LinkedSession::BecomeOpen() {
    state_ = SessionState::Open;
    if (events_) events_->OnPlayerJoined(local_);
}

void LinkedSession::Fail(std::string why) {
    transport_->Close();
    remote_.reset();
    local_ = {};
    failure_ = std::move(why);
    state_ = SessionState::Failed;
}

void LinkedSession::Service() {
    // Asking does not depend on the session state, so a join page can query while no session is
    // open.
    if (asking_) ServiceAsking();
    while (auto event = transport_->Poll()) Handle(*event);
    // The deadline is checked after the events are drained, so a welcome that arrives in the same
    // Service call wins over the timeout.
    if (state_ == SessionState::Opening && SteadyMilliseconds() >= deadline_)
        Fail(CannotOpen(address_));
    if (hosting_ && state_ == SessionState::Open) DropSilentJoiners();
}

void LinkedSession::Handle(const TransportEvent& event) {
    using Kind = TransportEvent::Kind;
    // Closed and Failed sessions ignore every transport event.
    if (state_ != SessionState::Open && state_ != SessionState::Opening) return;
    if (event.bytes.size() > MaxSessionPacket) return;
    // Computed once before the switch, because the handlers below can reset remote_.
    const bool fromRemote = remote_ && event.link == remoteLink_;
    switch (event.kind) {
        case Kind::Connected:
            if (hosting_) {
                // Starts this link's hello timer, which DropSilentJoiners uses.
                unGreeted_[event.link] = SteadyMilliseconds();
            } else if (state_ == SessionState::Opening) {
                // The joiner's only link is the one to the host, and the handshake starts with our
                // hello.
                remoteLink_ = event.link;
                transport_->Send(event.link, EncodeHello(local_.Name, sessionName_));
            }
            break;
        case Kind::Received:
            // Packets from the established partner are game messages. Other host links are still
            // handshaking. A joiner before its welcome accepts only packets from its link to the
            // host.
            if (fromRemote)
                RemoteReceived(event.bytes);
            else if (hosting_)
                HostReceived(event.link, event.bytes);
            else if (state_ == SessionState::Opening && event.link == remoteLink_)
                JoinerReceived(event.bytes);
            break;
        case Kind::Disconnected:
            unGreeted_.erase(event.link);
            if (fromRemote) RemoteGone();
            // A joiner whose link drops before the welcome fails with the same message as an
            // unreachable address.
            if (state_ == SessionState::Opening && event.link == remoteLink_)
                Fail(CannotOpen(address_));
            break;
        case Kind::Unreachable:
            if (state_ == SessionState::Opening) Fail(CannotOpen(address_));
            break;
    }
}

void LinkedSession::HostReceived(uint32_t link, std::span<const uint8_t> packet) {
    // Until a link has said a proper hello, nothing it sends has any effect.
    if (!unGreeted_.contains(link)) return;
    const auto hello = DecodeHello(packet);
    // An undecodable packet leaves the link ungreeted, so DropSilentJoiners still removes it after
    // HelloPatienceMs.
    if (!hello) return;
    // The link is removed before Greet, so a refused link is not timed out again later.
    unGreeted_.erase(link);
    Greet(link, *hello);
}

void LinkedSession::Greet(uint32_t link, const HelloPacket& hello) {
    if (!hello.compatible) {
        transport_->Send(link, EncodeRefusal(RefusalReason::Incompatible));
        transport_->Disconnect(link);
        if (events_) events_->OnJoinerRefused("バージョンの違う相手の参加を断りました");
        return;
    }
    if (remote_) {
        // Two make a session; the pair already playing does not hear of the third.
        transport_->Send(link, EncodeRefusal(RefusalReason::Full));
        transport_->Disconnect(link);
        return;
    }
    // The first joiner gets id 2. If it leaves, the next joiner gets 3, because ids are not reused
    // while this object lives.
    remote_ = SessionPlayer{nextJoinerId_++, hello.playerName, true};
    remoteLink_ = link;
    // The welcome carries both ids and the host's names, so the joiner can fill local_ and remote_
    // from it.
    transport_->Send(link, EncodeWelcome({remote_->Id, local_.Id, local_.Name, sessionName_}));
    if (events_) events_->OnPlayerJoined(*remote_);
}

void LinkedSession::JoinerReceived(std::span<const uint8_t> packet) {
    // The joiner takes the id and session name that the host assigned, so both machines show the
    // host's session name.
    if (const auto welcome = DecodeWelcome(packet)) {
        local_.Id = welcome->joinerId;
        remote_ = SessionPlayer{welcome->hostId, welcome->hostName, true};
        sessionName_ = welcome->sessionName;
        BecomeOpen();
        return;
    }
    // Any other packet before the welcome is ignored.
    if (const auto refusal = DecodeRefusal(packet)) {
        Fail(*refusal == RefusalReason::Full ? "このセッションは2人で満員です"
                                             : "バージョンが違うため参加できません");
    }
}

void LinkedSession::RemoteReceived(std::span<const uint8_t> packet) {
    const auto body = MessageBody(packet);
    if (!body || body->size() < MinMessageBytes || !events_) return;
    // A copy is taken so the handler gets a stable value even if it closes the session.
    const SessionPlayer from = *remote_;
    events_->OnSessionMessage(from, *body);
}

void LinkedSession::RemoteGone() {
    // Copied before reset so OnPlayerLeft still receives the departed player.
    const SessionPlayer gone = *remote_;
    remote_.reset();
    if (events_) events_->OnPlayerLeft(gone);
}

void LinkedSession::DropSilentJoiners() {
    const double now = SteadyMilliseconds();
    for (auto it = unGreeted_.begin(); it != unGreeted_.end();) {
        // For example, a link that connected at t=1000 ms is dropped at the first Service at or
        // after t=6000 ms.
        if (now - it->second < HelloPatienceMs) {
            ++it;
            continue;
        }
        transport_->Disconnect(it->first);
        // erase returns the next iterator, so the loop continues over the remaining entries.
        it = unGreeted_.erase(it);
    }
}

std::vector<SessionPlayer> LinkedSession::Players() const {
    // The list is empty unless the session is Open. The local player comes first.
    if (state_ != SessionState::Open) return {};
    std::vector<SessionPlayer> players{local_};
    if (remote_) players.push_back(*remote_);
    return players;
}

void LinkedSession::SendMessage(uint32_t toPlayerId, std::span<const uint8_t> bytes) {
    // Sizes are checked before the state, so a malformed message throws even when the session is
    // not open. A valid message is from 4 bytes up to one less than MaxSessionPacket.
    if (bytes.size() < MinMessageBytes || bytes.size() >= MaxSessionPacket)
        throw SessionError("メッセージ形式が不正です");
    if (state_ != SessionState::Open) return;
    // A message addressed to ourselves is delivered locally without touching the transport.
    if (toPlayerId == local_.Id) {
        if (events_) events_->OnSessionMessage(local_, bytes);
        return;
    }
    // Id 0 addresses everyone, which here means only the remote player.
    if (remote_ && (toPlayerId == 0 || toPlayerId == remote_->Id))
        transport_->Send(remoteLink_, EncodeMessage(bytes));
}

void LinkedSession::AskAddress(const std::string& address) {
    // lastAsked starts far in the past, so the first ServiceAsking sends a query at once.
    Asking asking;
    listing_ = {};
    if (!ParseAddress(address, asking.host, asking.port)) {
        // An unparseable address stops any earlier asking and reports NoAnswer immediately.
        asking_.reset();
        listing_.status = SessionListing::Status::NoAnswer;
        return;
    }
    asking.lastHeard = SteadyMilliseconds();
    asking_ = asking;
    listing_.status = SessionListing::Status::Asking;
}

void LinkedSession::StopAsking() {
    asking_.reset();
    listing_ = {};
    transport_->StopAsking();
}

void LinkedSession::ServiceAsking() {
    const double now = SteadyMilliseconds();
    if (now - asking_->lastAsked >= AskIntervalMs) {
        transport_->Ask(asking_->host, asking_->port, EncodeQuery());
        asking_->lastAsked = now;
    }
    while (const auto answer = transport_->TakeAnswer()) {
        if (const auto listing = DecodeAnswer(*answer)) {
            listing_ = *listing;
            asking_->lastHeard = now;
        }
    }
    // After 1500 ms of silence any earlier listing is replaced by NoAnswer. A later answer
    // restores it.
    if (now - asking_->lastHeard > AnswerPatienceMs) {
        listing_ = {};
        listing_.status = SessionListing::Status::NoAnswer;
    }
}

std::optional<std::vector<uint8_t>> LinkedSession::AnswerQuery(std::span<const uint8_t> query) {
    // Only an open host answers. Everyone else gets nullopt.
    if (!hosting_ || state_ != SessionState::Open || !IsQuery(query)) return std::nullopt;
    const double now = SteadyMilliseconds();
    // The window restarts once 1000 ms have passed since it began. The 51st query inside one
    // window gets no answer until the window restarts.
    if (now - answerSecond_ >= 1000) {
        answerSecond_ = now;
        answersThisSecond_ = 0;
    }
    if (answersThisSecond_ >= AnswersPerSecond) return std::nullopt;
    ++answersThisSecond_;
    std::vector<std::string> names;
    for (const SessionPlayer& p : Players()) names.push_back(p.Name);
    return EncodeAnswer(sessionName_, names);
}

}  // namespace platform
