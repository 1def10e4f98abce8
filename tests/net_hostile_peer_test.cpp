// A peer that speaks the session correctly but sends nonsense: random, truncated, overlong and
// out-of-order match messages, a game set in the menu, ten thousand messages in one frame. The
// game in the network menu, in a match and on the result screen keeps running and answering its
// keys, its own seat keeps to the rules, and only a match that reached its game set writes records.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "net_game_fixture.h"
#include "net_noise.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "seat_invariants.h"
#include "shell/scenes.h"

namespace {

using namespace shell;

// The peer's end of the session: a participant like any other, which hears nothing.
struct QuietPeer : platform::SessionEvents {
    void OnSessionMessage(const platform::SessionPlayer&, std::span<const uint8_t>) override {}
    void OnPlayerJoined(const platform::SessionPlayer&) override {}
    void OnPlayerLeft(const platform::SessionPlayer&) override {}
};

// Every file under the data folder with its content.
std::map<std::string, std::string> DataFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const auto bytes = platform::ReadWholeFile(entry.path().string());
        files[entry.path().string()] = std::string(bytes->begin(), bytes->end());
    }
    return files;
}

class HostilePeer : public testing::Test {
protected:
    SessionMaker maker{Carrier::Loopback};
    Machine host{maker, maker.Create("Room", "A")};
    std::unique_ptr<platform::Session> peer = maker.Session();
    QuietPeer quiet;
    platform::RandomGenerator noise;
    seatcheck::SeamWatch watch;

    // Both in the session, the host in the network menu.
    void SetUp() override {
        noise.RandSeed = 4242;
        host.ChooseNetworkPlayer();
        ASSERT_EQ(host.game.Scene, SceneNetworkMenu);
        peer->SetEvents(&quiet);
        peer->OpenSession(maker.Join(host.session->ListeningPort(), "B"));
        ASSERT_TRUE(RunMachines({&host}, [&] {
            peer->Service();
            return host.Players().size() == 2;
        }));
    }

    void Send(const std::vector<uint8_t>& bytes) { peer->SendMessage(0, bytes); }
    // n messages of noise, some of them overlong up to the session's packet limit; game sets
    // only if allowed.
    void SendNoise(int n, bool gameSets) {
        for (int i = 0; i < n; ++i) {
            std::vector<uint8_t> bytes =
                NoiseMessage(noise, noise.Random(4) == 0 ? platform::MaxSessionPacket : 340);
            if (!gameSets && bytes[0] == net::MsgGameSet && bytes.size() == 8) bytes[0] = 12;
            Send(bytes);
        }
    }
    void SendGameSet() {
        net::MessageWriter message(net::MsgGameSet, 9);
        Send(message.Finish());
    }
    // One frame on the host; the local seat keeps to the rules through it.
    void Frame() {
        const uint8_t state = host.game.match.Seats[0].State;
        const int64_t ticks = host.game.TotalTicks;
        host.Frames(1);
        ASSERT_EQ(host.game.TotalTicks, ticks + 1);
        if (!watch.Installed(host.game.match)) return;
        seatcheck::SeatCheck check(host.game.match, watch.locks);
        ASSERT_EQ(check.Problems(0, state), "");
    }
    // Ready on both sides: the match starts, and the seams are watched from there.
    void StartMatch() {
        host.Key(platform::VK_RETURN);
        net::MessageWriter ready(net::MsgReady, 1);
        net::WritePieceBlock(ready.Body(), {3, 4, 0, 0, 1, 0});
        Send(ready.Finish());
        ASSERT_TRUE(RunMachines(
            {&host}, [&] { return host.game.Scene == SceneMatch; }, 10));
        watch.Install(host.game.match);
    }
};

TEST_F(HostilePeer, TheNetworkMenuIgnoresEverythingAndStillTakesKeys) {
    const std::map<std::string, std::string> before = DataFiles(host.data.Path());
    SendGameSet();
    SendNoise(10000, true);
    for (int frame = 0; frame < 3; ++frame) ASSERT_NO_FATAL_FAILURE(Frame());
    SendGameSet();
    for (int frame = 0; frame < 50; ++frame) {
        SendNoise(20, true);
        ASSERT_NO_FATAL_FAILURE(Frame());
    }
    EXPECT_EQ(host.game.Scene, SceneNetworkMenu);
    EXPECT_EQ(host.game.match.WinnerSeat, -1);
    EXPECT_EQ(DataFiles(host.data.Path()), before);
    host.Key(platform::VK_ESCAPE);
    EXPECT_TRUE(host.game.Terminated);
}

// Noise all through a match, ten thousand messages in one of its frames; the peer's game set then
// ends it, and only that writes the two records. What follows on the result screen changes none.
TEST_F(HostilePeer, AMatchPlaysOnThroughNoiseUntilItsGameSet) {
    const std::map<std::string, std::string> before = DataFiles(host.data.Path());
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    for (int frame = 0; frame < 600 && host.game.Scene == SceneMatch; ++frame) {
        SendNoise(frame == 300 ? 10000 : static_cast<int>(noise.Random(30)), false);
        ASSERT_NO_FATAL_FAILURE(Frame());
    }
    // The local seat may have lost meanwhile; otherwise the match is still under way.
    if (host.game.match.WinnerSeat < 0) {
        EXPECT_EQ(host.game.Scene, SceneMatch);
        EXPECT_EQ(DataFiles(host.data.Path()), before);
        SendGameSet();
        ASSERT_NO_FATAL_FAILURE(Frame());
    }
    EXPECT_GE(host.game.match.WinnerSeat, 0);
    EXPECT_EQ(watch.gameSets, 1);
    const std::map<std::string, std::string> recorded = DataFiles(host.data.Path());
    EXPECT_NE(recorded, before);

    ASSERT_TRUE(RunMachines({&host}, [&] {
        SendNoise(20, true);
        return host.game.Scene == SceneResult;
    }));
    SendGameSet();
    SendNoise(10000, true);
    for (int frame = 0; frame < 20; ++frame) {
        SendNoise(20, true);
        ASSERT_NO_FATAL_FAILURE(Frame());
    }
    EXPECT_EQ(host.game.Scene, SceneResult);
    EXPECT_EQ(watch.gameSets, 1);
    EXPECT_EQ(DataFiles(host.data.Path()), recorded);
    host.Key(platform::VK_RETURN);
    EXPECT_EQ(host.game.Scene, SceneMenuWipe);
}

// Escape in a match flooded with noise still asks whether to quit.
TEST_F(HostilePeer, EscapeStillReachesTheQuitQuestionInAFlood) {
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    SendNoise(10000, false);
    host.window.FormKeyDown(platform::VK_ESCAPE);
    ASSERT_NO_FATAL_FAILURE(Frame());
    EXPECT_EQ(host.game.Scene, SceneQuitQuestion);
}

}  // namespace
