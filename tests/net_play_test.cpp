/*
 * Drives game machines through the network menu over both carriers, instantiating each
 * parameterised test once for the loopback and once for ENet. Meet has A host and B join. It
 * services both machines through RunMachines until the joiner shows the network menu and the host
 * lists two players. Tests then press keys or release a machine, and check the scene, prompt,
 * player lists, seat names, key bindings and session state. One test runs on the loopback only and
 * follows a remote player's name into a record file path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "net_game_fixture.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "records/match_results.h"
#include "records/record_file_name.h"
#include "shell/main_menu.h"
#include "shell/player_select.h"
#include "shell/scenes.h"

namespace {

using namespace shell;

// Down followed by Enter picks the second network-menu item, which in these tests leaves the
// session.
constexpr uint16_t Enter = platform::VK_RETURN, Escape = platform::VK_ESCAPE;
constexpr uint16_t Down = platform::VK_DOWN;

class NetPlayTest : public testing::TestWithParam<Carrier> {
protected:
    // GetParam is usable in the constructor, so each test instance's maker is bound to its carrier
    // before any machine is built.
    NetPlayTest() : maker(GetParam()) {}

    // A hosts "Room"; B joins it. Both end in the network menu.
    void Meet() {
        // The host's request asks for port 0, so its port is only known once chosen; the joiner
        // must be built after the host, from ListeningPort.
        host = std::make_unique<Machine>(maker, maker.Create("Room", "A"));
        host->ChooseNetworkPlayer();
        ASSERT_EQ(host->game.Scene, SceneNetworkMenu);
        joiner = std::make_unique<Machine>(maker, maker.Join(host->session->ListeningPort(), "B"));
        joiner->ChooseNetworkPlayer();
        // Both machines are serviced together because the joiner's arrival needs the host to
        // answer, and the host side is done only once its list holds two names.
        ASSERT_TRUE(RunMachines({host.get(), joiner.get()}, [&] {
            return joiner->game.Scene == SceneNetworkMenu && host->Players().size() == 2;
        }));
    }
    std::string Provider() const {
        // The provider caption the lone host's prompt must show, picked by carrier.
        return GetParam() == Carrier::Enet ? "UDP/IP 接続 (ENet)" : "ループバック";
    }

    SessionMaker maker;
    std::unique_ptr<Machine> host, joiner;
};

TEST_P(NetPlayTest, HostAndJoinerMeetInTheNetworkMenu) {
    // A lone host checks the prompt before anyone joins; it is released before Meet builds the
    // pair.
    auto lone = std::make_unique<Machine>(maker, maker.Create("Room", "A"));
    lone->ChooseNetworkPlayer();
    EXPECT_EQ(lone->Prompt(), "Provider:" + Provider() + " Session: Room");
    lone.reset();

    Meet();
    EXPECT_EQ(host->Players(), (std::vector<std::string>{"A", "B"}));
    // Each side lists its own player first, so the two lists mirror each other.
    EXPECT_EQ(joiner->Players(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(host->Prompt(), "  B さんがコネクトしました");
    EXPECT_EQ(joiner->Prompt(), "  A さんがコネクトしています");
    // The joiner's seat 1 takes the host's name; the host's seat 1 keeps its own.
    EXPECT_EQ(joiner->game.match.Seats[1].Name, "A");
    EXPECT_NE(host->game.match.Seats[1].Name, "B");
    for (Machine* m : {host.get(), joiner.get()}) {
        EXPECT_GT(m->ListInk(0), 0);
        EXPECT_GT(m->ListInk(1), 0);
        EXPECT_EQ(m->ListInk(2), 0);
        EXPECT_TRUE(m->game.network->NetworkMode);
        // On both machines the local player is seat 0, so PlayerIds[1] is the other side's session
        // id.
        EXPECT_EQ(m->game.network->NetPlay->LocalSeat, 0);
        EXPECT_EQ(m->game.network->NetPlay->PlayerIds[1], m->session->Players()[1].Id);
    }
}

TEST_P(NetPlayTest, TheLocalPlayerTakesSeatOnesKeysAndTheBugsOptionGoes) {
    auto m = std::make_unique<Machine>(maker, maker.Create("Room", "A"));
    // The bugs option is set first so the test can see ChooseNetworkPlayer clear it.
    m->game.match.OptionFlags |= match::OptionBugs;
    const match::KeyBindingTable before = m->game.match.KeyBindings;
    m->ChooseNetworkPlayer();
    // For every action the seat 1 binding moves to column 0 and column 1 is emptied, so the local
    // player at seat 0 uses seat 1's keys.
    for (size_t action = 0; action < before.size(); ++action) {
        EXPECT_EQ(m->game.match.KeyBindings[action][0], before[action][1]);
        EXPECT_EQ(m->game.match.KeyBindings[action][1], 0);
    }
    EXPECT_FALSE(m->game.match.OptionFlags & match::OptionBugs);
    // Ready with nobody to play: the menu takes keys again.
    m->Key(Enter);
    EXPECT_EQ(m->game.Scene, SceneNetworkMenu);
    EXPECT_FALSE(m->game.MenuScreen.Confirmed[0]);
    // Leaving gives the keyboard its keys back.
    m->Key(Down);
    m->Key(Enter);
    EXPECT_EQ(m->game.Scene, SceneMainMenu);
    EXPECT_EQ(m->game.MenuScreen.Cursor[0], ItemPlayerManagement);
    // The whole table equals the saved copy, so leaving restores column 0 as well as column 1.
    EXPECT_EQ(m->game.match.KeyBindings, before);
    EXPECT_FALSE(m->game.network->NetworkMode);
    EXPECT_EQ(m->session->State(), platform::SessionState::Closed);
}

TEST_P(NetPlayTest, AThirdMachineIsSentBackWithTheReason) {
    Meet();
    // C joins the same listening port after the pair is already complete.
    Machine third(maker, maker.Join(host->session->ListeningPort(), "C"));
    third.ChooseNetworkPlayer();
    // All three are serviced; the host must answer C's join for the refusal to reach C.
    ASSERT_TRUE(RunMachines({host.get(), joiner.get(), &third},
                            [&] { return third.game.Scene == ScenePlayerSelect; }));
    EXPECT_EQ(third.Prompt(), "このセッションは2人で満員です");
    // The host's list and prompt are unchanged by the refused join.
    EXPECT_EQ(host->Players(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(host->Prompt(), "  B さんがコネクトしました");
}

TEST_P(NetPlayTest, LeavingInTheMenuTakesTheNameOffTheOtherList) {
    Meet();
    joiner->Key(Down);
    joiner->Key(Enter);  // "抜ける"
    EXPECT_EQ(joiner->game.Scene, SceneMainMenu);
    // The goodbye usually arrives at once; a time-out would do within 10 s.
    ASSERT_TRUE(RunMachines(
        {host.get()}, [&] { return host->Players().size() == 1; }, 10));
    // The host stays in the network menu; only the second row of its list becomes blank.
    EXPECT_EQ(host->game.Scene, SceneNetworkMenu);
    EXPECT_EQ(host->ListInk(1), 0);
}

TEST_P(NetPlayTest, LeavingDuringAMatchShowsTheLostConnectionUntilEscape) {
    Meet();
    host->game.Scene = SceneMatch;  // the match itself comes with its messages
    // Releasing the joiner machine, not a menu choice, ends B's side.
    joiner.reset();
    ASSERT_TRUE(RunMachines(
        {host.get()}, [&] { return host->game.Scene == SceneDisconnected; }, 10));
    // An ordinary letter key leaves the disconnected scene in place; Escape moves on to the menu
    // wipe.
    host->Key('A');
    EXPECT_EQ(host->game.Scene, SceneDisconnected);
    host->Key(Escape);
    EXPECT_EQ(host->game.Scene, SceneMenuWipe);
    EXPECT_EQ(host->session->State(), platform::SessionState::Closed);
    EXPECT_FALSE(host->game.network->NetworkMode);
}

TEST_P(NetPlayTest, EscapeInTheNetworkMenuEndsTheProgram) {
    Machine m(maker, maker.Create("Room", "A"));
    m.ChooseNetworkPlayer();
    // In the network menu Escape terminates the program instead of returning to a menu.
    m.Key(Escape);
    EXPECT_TRUE(m.game.Terminated);
}

TEST_P(NetPlayTest, AJoinWhereNobodyListensReturnsToPlayerSelectionWithTheReason) {
    // FreePort gives a port no session listens on just now, so the join has nobody to reach.
    const uint16_t port = FreePort(maker);
    // 1500 ms of patience keeps the failure well inside the 3000 ms bound checked below.
    Machine m(maker, maker.Join(port, "B", 1500));
    const double start = platform::SteadyMilliseconds();
    m.ChooseNetworkPlayer();
    // The wait ends as soon as the connecting scene is left; where it went is checked afterwards.
    ASSERT_TRUE(RunMachines({&m}, [&] { return m.game.Scene != SceneConnecting; }));
    EXPECT_LT(platform::SteadyMilliseconds() - start, 3000);
    EXPECT_EQ(m.game.Scene, ScenePlayerSelect);
    EXPECT_EQ(m.Prompt(), "127.0.0.1:" + std::to_string(port) + " を開けません");
    // A failed join leaves no NetPlay and network mode off.
    EXPECT_FALSE(m.game.network->NetPlay);
    EXPECT_FALSE(m.game.network->NetworkMode);
}

// Every TEST_P above runs twice, named Loopback and Enet by CarrierName.
INSTANTIATE_TEST_SUITE_P(Carriers, NetPlayTest, testing::Values(Carrier::Loopback, Carrier::Enet),
                         CarrierName);

// A hostile host name reaches the joiner's seat 1 and, from there, a record file: the file stays
// inside the data folder under an escaped name.
TEST(NetPlayNames, AHostileRemoteNameNeverLeavesTheDataFolder) {
    SessionMaker maker(Carrier::Loopback);
    // The host picks the name; the joiner copies it into seat 1.
    Machine host(maker, maker.Create("Room", "../../x"));
    host.ChooseNetworkPlayer();
    Machine joiner(maker, maker.Join(host.session->ListeningPort(), "B"));
    // The trailing slash makes data.parent_path() the net folder itself, which the file's parent
    // is compared with below.
    const std::filesystem::path data = joiner.data.Path() + "net/";
    std::filesystem::create_directories(data);
    joiner.ChooseNetworkPlayer();
    ASSERT_TRUE(
        RunMachines({&host, &joiner}, [&] { return joiner.game.Scene == SceneNetworkMenu; }));
    ASSERT_EQ(joiner.game.match.Seats[1].Name, "../../x");

    // A finished match with seat 0 beating seat 1 gives RecordMatchResults a result to write for
    // seat 1's name.
    joiner.game.match.WinnerSeat = 0;
    joiner.game.match.LoserSeat = 1;
    records::RecordMatchResults(data.string(), joiner.game.match, joiner.game.seatRecords, false);
    const std::string file = records::RecordFilePath(data.string(), "../../x");
    // The file sits directly in the net folder, so the name's ../ parts did not climb out of it.
    EXPECT_EQ(std::filesystem::path(file).parent_path(), data.parent_path());
    EXPECT_TRUE(std::filesystem::exists(file));
    // And no file exists two levels up under the raw name.
    EXPECT_FALSE(std::filesystem::exists(data / "../../x.dat"));
}

}  // namespace
