#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/connection_pages.h"
#include "net/network_match.h"
#include "net/network_shell.h"
#include "net/tnetplay.h"
#include "platform/session.h"

namespace net {

// Network play's share of the game: the session in use, the network match state, and the scenes
// that belong to it (connecting, the network menu, the lost connection). It hears the session's
// events and tells the shell what follows through NetworkShell.
class NetworkGame : public platform::SessionEvents {
public:
    // session may be null: a game without a network never gets past the connection.
    NetworkGame(platform::Session* session, NetworkShell& shell);
    ~NetworkGame() override;
    NetworkGame(const NetworkGame&) = delete;
    NetworkGame& operator=(const NetworkGame&) = delete;

    bool NetworkMode = false;           // a network session is in use
    std::unique_ptr<TNetPlay> NetPlay;  // exists while network play goes on
    // Set when a lobby started the program: the session opens with these, without the pages.
    std::optional<platform::SessionRequest> Lobby;

    // A seat chose the network player in player selection.
    void StartNetworkPlay();
    // Every frame, before anything else: the session's events arrive here.
    void ServiceSession();

    // Scene 14: the connection pages, or a lobby's connection under way.
    void ConnectingFrame();
    void ConnectingKey(uint16_t key);
    // The connection pages, while they stand; they take every key and all typed text themselves.
    const ConnectionPages* Pages() const { return pages_.get(); }
    void PagesText(const std::string& utf8);
    void ModifierKeys(bool shift, bool alt);

    // Scene 19.
    void DrawNetworkMenu();
    void NetworkMenuKeys(uint16_t key);
    // Scene 18.
    void DisconnectedKeys(uint16_t key);

    // The seat of a session participant; one that is not seated counts as seat 0, after a word
    // on the prompt line.
    int SeatOfPlayer(uint32_t playerId);
    // At exit: goodbye to the other side.
    void CloseSession();
    // The player left a network match through the quit question: the session closes with it.
    void LeaveMatch();
    // The match between the machines, while network play goes on.
    NetworkMatch* Match() { return match_.get(); }
    // Why the last opening failed, or empty.
    const std::string& OpeningFailure() const { return openingFailure_; }

    // The session's events.
    void OnSessionMessage(const platform::SessionPlayer& from,
                          std::span<const uint8_t> bytes) override;
    void OnPlayerJoined(const platform::SessionPlayer& player) override;
    void OnPlayerLeft(const platform::SessionPlayer& player) override;
    void OnJoinerRefused(const std::string& why) override;

private:
    void OpenSession(const platform::SessionRequest& request);
    void CheckOpening();
    void FinishStart();
    void OpeningFailed(const std::string& why);
    void AbandonStart(const std::string& why);
    void EndNetworkPlay();
    void OpenNetworkMenu();
    void ShowLostConnection();
    void StartNetworkMatch();
    void ReadyForMatch();

    platform::Session* session_;
    NetworkShell& shell_;
    std::unique_ptr<ConnectionPages> pages_;
    std::unique_ptr<NetworkMatch> match_;
    bool opening_ = false;
    // What the peer said in the service that opened the session, before the match to hear it
    // existed (a quick host's ready word): heard as soon as it does.
    struct EarlyMessage {
        platform::SessionPlayer from;
        std::vector<uint8_t> bytes;
    };
    std::vector<EarlyMessage> early_;
    std::string openingFailure_;
    std::optional<platform::SessionRequest> lastTyped_;  // the pages' last request, offered again
    // The network menu's player list as last written, and the back surface right after the frame.
    std::vector<std::string> listShown_;
    uint64_t listVersion_ = 0;
};

}  // namespace net
