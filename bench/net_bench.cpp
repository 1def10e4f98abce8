// Over ENet on 127.0.0.1 between two sessions in one process: the time from a lock message
// handed to the session until the other side has it, each side serviced as its frame would.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "net/match_messages.h"
#include "platform/enet_session.h"

namespace {

class Inbox : public platform::SessionEvents {
public:
    void OnSessionMessage(const platform::SessionPlayer&, std::span<const uint8_t>) override {
        ++arrived;
    }
    void OnPlayerJoined(const platform::SessionPlayer&) override {}
    void OnPlayerLeft(const platform::SessionPlayer&) override {}
    int arrived = 0;
};

platform::SessionRequest Request(bool create) {
    platform::SessionRequest r;
    r.Create = create;
    r.SessionName = "Bench";
    r.PlayerName = create ? "Alice" : "Bob";
    r.Address = "127.0.0.1:31900";
    r.Port = 31900;
    return r;
}

void BM_LockToMirrorOverEnet(benchmark::State& state) {
    auto host = platform::MakeEnetSession(), joiner = platform::MakeEnetSession();
    Inbox hostInbox, joinerInbox;
    host->SetEvents(&hostInbox);
    joiner->SetEvents(&joinerInbox);
    host->OpenSession(Request(true));
    joiner->OpenSession(Request(false));
    while (joiner->State() == platform::SessionState::Opening || host->Players().size() < 2) {
        host->Service();
        joiner->Service();
    }
    // A lock (the piece's place) is the match's most frequent message.
    const std::vector<uint8_t> lock(net::MessageSize(net::MsgLock), 0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int before = joinerInbox.arrived;
        host->SendMessage(0, lock);
        while (joinerInbox.arrived == before) {
            host->Service();
            joiner->Service();
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    joiner->CloseSession();
    host->CloseSession();
}
BENCHMARK(BM_LockToMirrorOverEnet)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
