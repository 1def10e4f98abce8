/*
 * Checks the platform session layer without the game: a host and a joiner over each carrier, with
 * every event each one raises logged as a text line. The fixture makes two sessions from one
 * SessionMaker, each with its own EventLog. Meet opens the host, joins B to its port and services
 * both until the host lists two players and the joiner has left Opening. Tests cover player lists,
 * message order and size limits, and refusal of a third player or of another protocol version.
 * They also cover leaving and closing, failed joins and binds, the address listing, name lookup
 * and late hosts over ENet, name encoding and the query rate limit.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "net_session_fixture.h"
#include "platform/clock.h"
#include "platform/session_packets.h"

namespace {

using platform::SessionPlayer;
using platform::SessionState;
using Bytes = std::vector<uint8_t>;

// Every event a session raised, in order, as one line each.
struct EventLog : platform::SessionEvents {
    // Payload bytes are shown as text, which reads well because the tests send only ASCII.
    void OnSessionMessage(const SessionPlayer& from, std::span<const uint8_t> bytes) override {
        lines.push_back("message " + from.Name + " " + std::string(bytes.begin(), bytes.end()));
    }
    void OnPlayerJoined(const SessionPlayer& p) override { lines.push_back("joined " + p.Name); }
    void OnPlayerLeft(const SessionPlayer& p) override { lines.push_back("left " + p.Name); }
    // The host hears a refusal here; the refused side learns its reason through Failure instead.
    void OnJoinerRefused(const std::string& why) override { lines.push_back("refused " + why); }
    std::vector<std::string> lines;
};

// Names in the session's own order, local player first, for comparing with literal lists.
std::vector<std::string> Names(const platform::Session& s) {
    std::vector<std::string> names;
    for (const SessionPlayer& p : s.Players()) names.push_back(p.Name);
    return names;
}

Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

class SessionTest : public testing::TestWithParam<Carrier> {
protected:
    // Both sessions share the maker, so under Loopback they sit on the same LoopbackNetwork.
    SessionTest() : maker(GetParam()) {
        host = maker.Session();
        joiner = maker.Session();
        host->SetEvents(&hostLog);
        joiner->SetEvents(&joinerLog);
    }
    // One round for both sides; most waits below hand this to Until, which sleeps 1 ms between
    // rounds.
    void Service() {
        host->Service();
        joiner->Service();
    }
    // A hosts "Room", B joins it.
    void Meet() {
        host->OpenSession(maker.Create("Room", "A"));
        // A host is Open straight after OpenSession; only a join needs servicing to leave Opening.
        ASSERT_EQ(host->State(), SessionState::Open);
        joiner->OpenSession(maker.Join(host->ListeningPort(), "B"));
        // The host must first list B, then the joiner must leave Opening; each side learns of the
        // other separately.
        ASSERT_TRUE(Until([&] { Service(); }, [&] { return Names(*host).size() == 2; }));
        ASSERT_TRUE(
            Until([&] { Service(); }, [&] { return joiner->State() != SessionState::Opening; }));
        // Leaving Opening is not enough on its own, since a join can also end Failed.
        ASSERT_EQ(joiner->State(), SessionState::Open);
    }

    SessionMaker maker;
    std::unique_ptr<platform::Session> host, joiner;
    EventLog hostLog, joinerLog;
};

TEST_P(SessionTest, HostAndJoinerListThemselvesFirstAndShareTheSessionName) {
    Meet();
    EXPECT_EQ(Names(*host), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Names(*joiner), (std::vector<std::string>{"B", "A"}));
    // Remote marks the entry that came from the other side, and both sides agree on each player's
    // Id.
    EXPECT_FALSE(host->Players()[0].Remote);
    EXPECT_TRUE(host->Players()[1].Remote);
    EXPECT_EQ(host->Players()[1].Id, joiner->LocalPlayer().Id);
    EXPECT_EQ(joiner->Players()[1].Id, host->LocalPlayer().Id);
    EXPECT_NE(host->LocalPlayer().Id, joiner->LocalPlayer().Id);
    EXPECT_EQ(joiner->SessionName(), "Room");
    // The host hears of itself while opening and of B arriving; B hears only of itself, the host
    // being there already.
    EXPECT_EQ(hostLog.lines, (std::vector<std::string>{"joined A", "joined B"}));
    EXPECT_EQ(joinerLog.lines, (std::vector<std::string>{"joined B"}));
}

TEST_P(SessionTest, MessagesArriveInOrderAndOneToOneselfAtOnce) {
    Meet();
    // Three messages of different lengths, so that order can be read from the text.
    for (const char* text : {"1111", "22222", "333333"}) host->SendMessage(0, Text(text));
    ASSERT_TRUE(Until([&] { Service(); }, [&] { return joinerLog.lines.size() == 4; }));
    EXPECT_EQ(joinerLog.lines[1], "message A 1111");
    EXPECT_EQ(joinerLog.lines[3], "message A 333333");
    joiner->SendMessage(host->LocalPlayer().Id, Text("back"));
    // The host log already holds two joins, so its third line is B's reply.
    ASSERT_TRUE(Until([&] { Service(); }, [&] { return hostLog.lines.size() == 3; }));
    EXPECT_EQ(hostLog.lines[2], "message B back");

    // A message to oneself is delivered inside SendMessage, with no Service call.
    joiner->SendMessage(joiner->LocalPlayer().Id, Text("self"));
    EXPECT_EQ(joinerLog.lines.back(), "message B self");  // before any servicing
}

TEST_P(SessionTest, MessagesUnderFourBytesOrOverTheLimitAreRefused) {
    Meet();
    // Sizes 0 and 3 fall under the four-byte floor, and a payload of MaxSessionPacket bytes is too
    // long, so each must throw SessionError.
    for (size_t size : {size_t{0}, size_t{3}, platform::MaxSessionPacket}) {
        try {
            host->SendMessage(0, Bytes(size, 'x'));
            // Reached only if SendMessage returned instead of throwing.
            ADD_FAILURE() << size << " bytes were sent";
        } catch (const platform::SessionError& e) {
            EXPECT_STREQ(e.what(), "メッセージ形式が不正です");
        }
    }
}

TEST_P(SessionTest, AThirdIsRefusedWithAReasonAndThePairGoesOn) {
    Meet();
    auto third = maker.Session();
    EventLog thirdLog;
    third->SetEvents(&thirdLog);
    third->OpenSession(maker.Join(host->ListeningPort(), "C"));
    // All three are serviced; the host must run for the refusal to reach C.
    ASSERT_TRUE(Until(
        [&] {
            Service();
            third->Service();
        },
        [&] { return third->State() != SessionState::Opening; }));
    EXPECT_EQ(third->State(), SessionState::Failed);
    EXPECT_EQ(third->Failure(), "このセッションは2人で満員です");
    // The refused session raises no event, not even joined for itself.
    EXPECT_TRUE(thirdLog.lines.empty());

    host->SendMessage(0, Text("still"));
    // B's log goes from one line to two, so the pair still exchanges messages.
    ASSERT_TRUE(Until([&] { Service(); }, [&] { return joinerLog.lines.size() == 2; }));
    EXPECT_EQ(Names(*host), (std::vector<std::string>{"A", "B"}));
    // Unlike the version refusal below, a full session adds no line to the host log.
    EXPECT_EQ(hostLog.lines, (std::vector<std::string>{"joined A", "joined B"}));
}

TEST_P(SessionTest, ALeavingPlayerIsGoneFromTheOtherSide) {
    Meet();
    joiner->SendMessage(0, Text("last words"));
    // The goodbye waits for the message to be acknowledged, so the host must be serviced while
    // the joiner closes, as it would be on its own machine.
    std::thread leaving([&] { joiner->CloseSession(); });
    ASSERT_TRUE(Until([&] { host->Service(); }, [&] { return Names(*host).size() == 1; }));
    // Joined before reading the joiner, which the other thread was changing.
    leaving.join();
    EXPECT_TRUE(joiner->Players().empty());
    EXPECT_EQ(hostLog.lines,
              (std::vector<std::string>{"joined A", "joined B", "message B last words", "left B"}));

    // The host stays open: someone else may join now.
    auto next = maker.Session();
    // D joins the same port once B is gone, so the two-player limit counts only players present.
    next->OpenSession(maker.Join(host->ListeningPort(), "D"));
    ASSERT_TRUE(Until(
        [&] {
            host->Service();
            next->Service();
        },
        [&] { return Names(*host).size() == 2; }));
    EXPECT_EQ(Names(*host)[1], "D");
}

TEST_P(SessionTest, AHostClosingLeavesTheJoinerAlone) {
    Meet();
    // Only the joiner is serviced after the host closes; it must notice on its own that A is gone.
    host->CloseSession();
    ASSERT_TRUE(Until([&] { joiner->Service(); }, [&] { return Names(*joiner).size() == 1; }));
    EXPECT_EQ(joinerLog.lines.back(), "left A");
}

TEST_P(SessionTest, JoiningWhereNobodyListensFailsWithinThePatience) {
    const uint16_t port = FreePort(maker);
    const double start = platform::SteadyMilliseconds();
    // 1500 ms of patience; the 3000 ms bound leaves room for servicing and sleeps.
    joiner->OpenSession(maker.Join(port, "B", 1500));
    ASSERT_TRUE(
        Until([&] { Service(); }, [&] { return joiner->State() != SessionState::Opening; }));
    EXPECT_LT(platform::SteadyMilliseconds() - start, 3000);
    EXPECT_EQ(joiner->State(), SessionState::Failed);
    EXPECT_EQ(joiner->Failure(), "127.0.0.1:" + std::to_string(port) + " を開けません");
    // A failed join lists no players, not even the local one.
    EXPECT_TRUE(joiner->Players().empty());
}

TEST_P(SessionTest, AHostOnATakenPortFails) {
    host->OpenSession(maker.Create("Room", "A"));
    auto second = maker.Session();
    platform::SessionRequest request = maker.Create("Other", "C");
    // The host asked for port 0, so ListeningPort supplies the concrete port to collide with.
    request.Port = host->ListeningPort();
    second->OpenSession(request);
    // The clash fails inside OpenSession, with no servicing.
    EXPECT_EQ(second->State(), SessionState::Failed);
    EXPECT_EQ(second->Failure(), "セッション 'Other' を開けません（ポート " +
                                     std::to_string(request.Port) + " を使えません）");
}

TEST_P(SessionTest, AJoinerOfAnotherVersionIsRefusedWithAMessageOnBothSides) {
    host->OpenSession(maker.Create("Room", "A"));
    // A bare transport below the session layer, so the test can send a hand-built hello.
    auto stranger = maker.Transport();
    stranger->Connect("127.0.0.1", host->ListeningPort());
    Bytes hello = platform::EncodeHello("X", "");
    hello[17] = 99;  // the protocol version's low byte
    std::optional<platform::RefusalReason> refusal;
    ASSERT_TRUE(Until(
        [&] {
            host->Service();
            // Every pending event is drained each round: the altered hello goes out on Connected,
            // and any reply is decoded as a refusal.
            while (auto e = stranger->Poll()) {
                if (e->kind == platform::TransportEvent::Kind::Connected)
                    stranger->Send(e->link, hello);
                if (e->kind == platform::TransportEvent::Kind::Received)
                    refusal = platform::DecodeRefusal(e->bytes);
            }
        },
        [&] { return refusal.has_value(); }));
    EXPECT_EQ(*refusal, platform::RefusalReason::Incompatible);
    // The host both answers Incompatible and reports a refused event of its own.
    EXPECT_EQ(hostLog.lines.back(), "refused バージョンの違う相手の参加を断りました");
    EXPECT_EQ(Names(*host).size(), 1u);
}

TEST_P(SessionTest, PacketsBeforeTheHelloHaveNoEffect) {
    host->OpenSession(maker.Create("Room", "A"));
    auto stranger = maker.Transport();
    stranger->Connect("127.0.0.1", host->ListeningPort());
    bool sent = false;
    ASSERT_TRUE(Until(
        [&] {
            host->Service();
            while (auto e = stranger->Poll()) {
                if (e->kind != platform::TransportEvent::Kind::Connected) continue;
                // Both packets go before any hello: a message and then a welcome.
                stranger->Send(e->link, platform::EncodeMessage(Text("sneaky")));
                stranger->Send(e->link, platform::EncodeWelcome({7, 8, "Z", "Fake"}));
                sent = true;
            }
        },
        [&] { return sent; }));
    // A done that never holds makes Until a plain 0.3 s of host servicing, time for the stray
    // packets to be handled.
    Until([&] { host->Service(); }, [] { return false; }, 0.3);
    EXPECT_EQ(hostLog.lines, (std::vector<std::string>{"joined A"}));
    // B can still join.
    joiner->OpenSession(maker.Join(host->ListeningPort(), "B"));
    ASSERT_TRUE(Until([&] { Service(); }, [&] { return Names(*host).size() == 2; }));
}

TEST_P(SessionTest, TheJoinPageFindsTheSessionAndItsPlayers) {
    host->OpenSession(maker.Create("Room", "A"));
    // AskAddress looks a session up without joining; Listing fills in as answers arrive.
    joiner->AskAddress("127.0.0.1:" + std::to_string(host->ListeningPort()));
    ASSERT_TRUE(
        Until([&] { Service(); },
              [&] { return joiner->Listing().status == platform::SessionListing::Status::Found; }));
    EXPECT_EQ(joiner->Listing().SessionName, "Room");
    EXPECT_EQ(joiner->Listing().Players, (std::vector<std::string>{"A"}));

    auto other = maker.Session();
    other->OpenSession(maker.Join(host->ListeningPort(), "C"));
    ASSERT_TRUE(Until(
        [&] {
            Service();
            other->Service();
        },
        [&] { return joiner->Listing().Players.size() == 2; }));
    EXPECT_EQ(joiner->Listing().Players[1], "C");
}

TEST_P(SessionTest, AskingWhereNobodyAnswersSaysSo) {
    joiner->AskAddress("127.0.0.1:" + std::to_string(FreePort(maker)));
    ASSERT_TRUE(Until(
        [&] { Service(); },
        [&] { return joiner->Listing().status == platform::SessionListing::Status::NoAnswer; }));
    // An address whose port does not parse gives NoAnswer at once, with no servicing.
    joiner->AskAddress("127.0.0.1:notaport");
    EXPECT_EQ(joiner->Listing().status, platform::SessionListing::Status::NoAnswer);
}

INSTANTIATE_TEST_SUITE_P(Carriers, SessionTest, testing::Values(Carrier::Loopback, Carrier::Enet),
                         CarrierName);

TEST(SessionOverEnet, AJoinerFindsAHostByNameAndAHostThatStartsLate) {
    SessionMaker maker(Carrier::Enet);
    const uint16_t port = FreePort(maker);
    auto joiner = maker.Session();
    platform::SessionRequest join = maker.Join(port, "B", 8000);
    join.Address = "localhost:" + std::to_string(port);
    joiner->OpenSession(join);
    // The joiner keeps trying while nobody is there.
    Until([&] { joiner->Service(); }, [] { return false; }, 2);
    ASSERT_EQ(joiner->State(), SessionState::Opening);
    auto host = maker.Session();
    platform::SessionRequest create = maker.Create("Late", "A");
    // The host takes the very port the joiner has been trying.
    create.Port = port;
    host->OpenSession(create);
    ASSERT_TRUE(Until(
        [&] {
            host->Service();
            joiner->Service();
        },
        [&] { return joiner->State() == SessionState::Open; }, 5));
    EXPECT_EQ(Names(*host), (std::vector<std::string>{"A", "B"}));
}

TEST(SessionNames, TravelAsTenShiftJisBytesWithoutControlBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {"Taro", "Taro"},
        {"abcdefghijkl", "abcdefghij"},
        {"たこやきやき", "たこやきや"},  // five two-byte characters fill the ten bytes
        {"ab\x01\x7f"
         "cd",
         "ab??cd"},
        {"../../x", "../../x"},  // a name is only a name here; the records escape it
    };
    for (const auto& [typed, arrived] : cases)
        EXPECT_EQ(platform::NameFromWire(platform::NameToWire(typed, 10)), arrived) << typed;
    // NameFromWire on its own also replaces a control byte: the two-byte character is kept and the
    // newline becomes ?.
    EXPECT_EQ(platform::NameFromWire("\x82\xa0\x0a"), "あ?");
}

// A flood of session queries, forged or not, gets at most fifty answers a second: the host does
// not become a source of traffic aimed at whoever the queries name as their sender.
TEST(SessionQueries, AFloodIsAnsweredAtMostFiftyTimesASecond) {
    SessionMaker maker(Carrier::Enet);
    auto host = maker.Session();
    host->OpenSession(maker.Create("Room", "A"));
    ASSERT_TRUE(Until([&] { host->Service(); },
                      [&] { return host->State() == platform::SessionState::Open; }));
    // A plain UDP socket sends queries straight to the host's port, bypassing the session API.
    const int asker = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(asker, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(host->ListeningPort());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const std::vector<uint8_t> query = platform::EncodeQuery();
    const double start = platform::SteadyMilliseconds();
    // 500 queries in one burst, far over the limit.
    for (int i = 0; i < 500; ++i)
        sendto(asker, query.data(), query.size(), 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof to);
    // Twenty service rounds with no sleeps handle the burst; elapsed time is measured up to here.
    for (int i = 0; i < 20; ++i) host->Service();
    const double seconds = (platform::SteadyMilliseconds() - start) / 1000;
    // A 200 ms receive timeout makes recv fail once answers stop, which ends the count.
    timeval patience{0, 200000};
    setsockopt(asker, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    int answers = 0;
    std::vector<uint8_t> answer(platform::MaxSessionPacket);
    while (recv(asker, answer.data(), answer.size(), 0) > 0) ++answers;
    close(asker);
    EXPECT_GE(answers, 1);
    // Fifty per started second: 0.4 s elapsed truncates to 0 and allows 50, while 1.2 s allows
    // 100.
    EXPECT_LE(answers, 50 * (1 + static_cast<int>(seconds)));
}

}  // namespace
