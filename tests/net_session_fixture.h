#pragma once
// Sessions of one process over either carrier: the in-memory loopback, or real ENet on 127.0.0.1.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/enet_session.h"
#include "platform/loopback_session.h"
#include "platform/session.h"

enum class Carrier { Loopback, Enet };

inline std::string CarrierName(const testing::TestParamInfo<Carrier>& info) {
    return info.param == Carrier::Loopback ? "Loopback" : "Enet";
}

struct SessionMaker {
    explicit SessionMaker(Carrier carrier) : carrier(carrier) {}

    std::unique_ptr<platform::Session> Session() {
        return carrier == Carrier::Enet ? platform::MakeEnetSession() : loopback.MakeSession();
    }
    std::unique_ptr<platform::SessionTransport> Transport() {
        return carrier == Carrier::Enet ? platform::MakeEnetTransport() : loopback.MakeTransport();
    }
    // A new session on a port the system picks, listening on 127.0.0.1 only.
    platform::SessionRequest Create(const std::string& session, const std::string& player) const {
        platform::SessionRequest r;
        r.SessionName = session;
        r.PlayerName = player;
        r.Port = 0;
        r.BindAddress = "127.0.0.1";
        return r;
    }
    platform::SessionRequest Join(uint16_t port, const std::string& player,
                                  double patienceMs = 5000) const {
        platform::SessionRequest r;
        r.Create = false;
        r.Address = "127.0.0.1:" + std::to_string(port);
        r.PlayerName = player;
        r.PatienceMs = patienceMs;
        return r;
    }

    Carrier carrier;
    platform::LoopbackNetwork loopback;
};

// Runs step until done says so, in real time (ENet needs the time to pass); false after seconds.
inline bool Until(const std::function<void()>& step, const std::function<bool()>& done,
                  double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A port nobody listens on just now.
inline uint16_t FreePort(SessionMaker& maker) {
    auto probe = maker.Session();
    probe->OpenSession(maker.Create("probe", "p"));
    const uint16_t port = probe->ListeningPort();
    probe->CloseSession();
    return port;
}
