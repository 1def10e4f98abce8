#pragma once
// Games that play each other over a session of one process, the loopback or ENet on 127.0.0.1.
#include <functional>
#include <memory>
#include <optional>

#include "game_fixture.h"
#include "net_session_fixture.h"
#include "shell/player_select.h"

// The session outlives the game that uses it.
struct SessionOwner {
    std::unique_ptr<platform::Session> session;
};

// One machine: a game on its own session, started as a lobby starts it with the settings given.
// Without lobby settings the connection pages open when the network player is chosen.
struct Machine : SessionOwner, GameFixture {
    explicit Machine(SessionMaker& maker,
                     const std::optional<platform::SessionRequest>& lobby = std::nullopt)
        : SessionOwner{maker.Session()}, GameFixture(session.get()) {
        game.network->Lobby = lobby;
    }
    ~Machine() { window.FormDestroy(); }

    void Key(uint16_t key) {
        window.FormKeyDown(key);
        Frames(1);
    }
    // Player selection, seat 0 down to "ruZEV" (the third name) and confirming it.
    void ChooseNetworkPlayer() {
        shell::OpenPlayerSelection(game);
        for (uint16_t key : {uint16_t{'X'}, uint16_t{'X'}, uint16_t{'S'}}) Key(key);
    }
    std::vector<std::string> Players() const {
        std::vector<std::string> names;
        for (const auto& p : session->Players()) names.push_back(p.Name);
        return names;
    }
    const std::string& Prompt() const { return game.MenuScreen.Prompt; }
    // White pixels on a row of the network menu's player list: a name is written there.
    int ListInk(int row) {
        Frames(1);
        int ink = 0;
        for (int y = 310 + 24 * row; y < 334 + 24 * row; ++y)
            for (int x = 230; x < 410; ++x) ink += game.Back().Pixel(x, y) != 0;
        return ink;
    }
};

// Runs every machine's frames in real time until done holds.
inline bool RunMachines(std::initializer_list<Machine*> machines, const std::function<bool()>& done,
                        double seconds = 5) {
    return Until(
        [&] {
            for (Machine* m : machines) m->Frames(1);
        },
        done, seconds);
}
