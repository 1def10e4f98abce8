#include "net/network_game.h"

#include <utility>

namespace net {

namespace {

constexpr size_t MaxEarlyMessages = 64;

constexpr const char* NoNetworkPrompt = "通信できません";

}  // namespace

NetworkGame::NetworkGame(platform::Session* session, NetworkShell& shell)
    : session_(session), shell_(shell) {
    if (session_) session_->SetEvents(this);
}

NetworkGame::~NetworkGame() {
    if (session_) session_->SetEvents(nullptr);
}

void NetworkGame::StartNetworkPlay() {
    shell_.SetScene(SceneConnecting);
    // A session still open from an earlier network match gives the keyboard its keys back first.
    if (NetPlay) EndNetworkPlay();
    NetPlay = std::make_unique<TNetPlay>();
    openingFailure_.clear();
    if (!session_) {
        AbandonStart(NoNetworkPrompt);
        return;
    }
    if (Lobby) {
        OpenSession(*Lobby);
        return;
    }
    pages_ = std::make_unique<ConnectionPages>(*session_, lastTyped_);
    shell_.TextInput(true);
}

void NetworkGame::OpenSession(const platform::SessionRequest& request) {
    opening_ = true;
    early_.clear();
    session_->OpenSession(request);  // closes any session still open first
    CheckOpening();
}

void NetworkGame::ServiceSession() {
    if (!session_) return;
    session_->Service();
    if (opening_) CheckOpening();
}

void NetworkGame::CheckOpening() {
    switch (session_->State()) {
        case platform::SessionState::Open:
            FinishStart();
            break;
        case platform::SessionState::Failed:
        case platform::SessionState::Closed:
            OpeningFailed(session_->Failure());
            break;
        case platform::SessionState::Opening:
            break;
    }
}

// The session is open: the seats are given out and the network menu opens.
void NetworkGame::FinishStart() {
    opening_ = false;
    if (pages_) lastTyped_ = pages_->Request();
    pages_.reset();
    shell_.TextInput(false);
    match::Match& match = shell_.Match();
    match.OptionFlags &= static_cast<uint8_t>(~match::OptionBugs);  // never in a network match
    NetworkMode = true;
    const std::vector<platform::SessionPlayer> players = session_->Players();
    NetPlay->FillPlayerIds(players);
    NetPlay->LocalSeat = SeatOfPlayer(session_->LocalPlayer().Id);
    NetPlay->LocalPlayer = &match.Seats[NetPlay->LocalSeat];
    NetPlay->KeyboardBindings = match.KeyBindings;
    MoveKeysToLocalSeat(match.KeyBindings);
    StartNetworkMatch();
    for (const EarlyMessage& early : std::exchange(early_, {}))
        OnSessionMessage(early.from, early.bytes);
    OpenNetworkMenu();
    shell_.SetPrompt("Provider:" + session_->ConnectionType() +
                     " Session: " + session_->SessionName());
    // On the machine that joined, the host is there already and seat 1 takes its name; the host
    // keeps the name player selection gave seat 1.
    for (const platform::SessionPlayer& p : players) {
        if (!p.Remote) continue;
        shell_.SetPrompt("  " + p.Name + " さんがコネクトしています");
        match.Seats[1].Name = p.Name;
    }
}

void NetworkGame::OpeningFailed(const std::string& why) {
    opening_ = false;
    if (pages_) {
        pages_->ConnectionFailed(why);  // the player may go back and try again
        return;
    }
    AbandonStart(why);
}

// No session: back to player selection with the reason on its prompt line, instead of a
// connecting scene that would never end.
void NetworkGame::AbandonStart(const std::string& why) {
    opening_ = false;
    if (session_) session_->CloseSession();
    pages_.reset();
    NetPlay.reset();
    openingFailure_ = why;
    shell_.TextInput(false);
    shell_.OpenPlayerSelection(why);
}

// From here seat 0 runs on this machine's rules and seat 1 follows the session.
void NetworkGame::StartNetworkMatch() {
    NetworkMatch::Host host;
    host.send = [this](std::span<const uint8_t> bytes) { session_->SendMessage(0, bytes); };
    host.bothReady = [this] { shell_.PlayOpening(); };
    match_ = std::make_unique<NetworkMatch>(shell_.Match(), std::move(host));
    shell_.Match().Report = match_.get();
    shell_.Match().Other = match_.get();
}

// The match start for both seats, then the word to the peer; the match begins when both have
// said it.
void NetworkGame::ReadyForMatch() {
    if (match_->LocalIsReady()) return;
    shell_.StartMatch();
    match_->LocalReady();
}

void NetworkGame::LeaveMatch() {
    CloseSession();
    EndNetworkPlay();
}

void NetworkGame::EndNetworkPlay() {
    shell_.Match().UseLocalSeats();
    match_.reset();
    // The keyboard's own keys come back, so a local match after network play has keys on both
    // seats again.
    if (NetPlay) shell_.Match().KeyBindings = NetPlay->KeyboardBindings;
    NetPlay.reset();
    NetworkMode = false;
}

int NetworkGame::SeatOfPlayer(uint32_t playerId) {
    const std::optional<int> seat = NetPlay ? NetPlay->FindSeat(playerId) : std::nullopt;
    if (seat) return *seat;
    shell_.SetPrompt("Playerが見つかりません");
    return 0;
}

void NetworkGame::CloseSession() {
    if (session_) session_->CloseSession();
}

// Whoever sent it, a match message speaks of the peer's seat: a sender missing from the seats
// (a participant the list no longer holds) gets the word on the prompt line, and its message is
// still taken as the peer's, never applied to the local seat.
void NetworkGame::OnSessionMessage(const platform::SessionPlayer& from,
                                   std::span<const uint8_t> bytes) {
    if (opening_) {
        // An honest host has said a word or two by then; a flood is not kept.
        if (early_.size() < MaxEarlyMessages)
            early_.push_back({from, std::vector<uint8_t>(bytes.begin(), bytes.end())});
        return;
    }
    if (!match_) return;
    SeatOfPlayer(from.Id);
    match_->Receive(bytes);
}

void NetworkGame::OnPlayerJoined(const platform::SessionPlayer& player) {
    shell_.SetPrompt("  " + player.Name + " さんがコネクトしました");
    // The newcomer's name goes into no seat: the host's seat 1 keeps its name.
    if (NetPlay) NetPlay->FillPlayerIds(session_->Players());
}

// In the network menu the list simply shows one name less. During a match, and while its
// opening card, the pause picture or the quit question stands, nobody would ever answer again.
void NetworkGame::OnPlayerLeft(const platform::SessionPlayer& /*player*/) {
    switch (shell_.Scene()) {
        case SceneMatch:
        case ScenePause:
        case SceneQuitQuestion:
        case SceneEffect:
            if (match_) match_->Stop();
            ShowLostConnection();
            break;
        default:
            break;
    }
}

void NetworkGame::OnJoinerRefused(const std::string& why) {
    shell_.SetPrompt(why);
}

}  // namespace net
