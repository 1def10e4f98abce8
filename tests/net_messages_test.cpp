// The match messages one at a time: what each does to the mirror and the local seat, and what a
// peer sending nonsense cannot do.
#include <gtest/gtest.h>

#include <vector>

#include "match/flow.h"
#include "net/network_match.h"
#include "net_noise.h"
#include "well_fixture.h"

namespace {

using namespace net;

// One machine's side of a started network match; what it sends is kept.
struct NetFixture : testwell::MatchFixture {
    std::vector<std::vector<uint8_t>> sent;
    int openings = 0;
    NetworkMatch net{Match,
                     {[this](std::span<const uint8_t> b) { sent.emplace_back(b.begin(), b.end()); },
                      [this] { ++openings; }}};

    NetFixture() {
        Match.Report = &net;
        Match.Other = &net;
        net.LocalReady();
        Receive(MsgReady, {3, 4, 0, 0, 1, 0});
    }
    void Receive(MessageCode code, std::vector<uint8_t> body) {
        MessageWriter message(code, 0);
        for (uint8_t b : body) message.Body().U8(b);
        const std::vector<uint8_t> bytes = message.Finish();
        net.Receive(bytes);
    }
    void ReceiveAction(MessageCode code, ActionBlock a) {
        Receive(code, {a.slot, a.remaining, a.parameter, a.returns});
    }
    int32_t LastCode() const { return sent.empty() ? -1 : sent.back()[0]; }
    match::TPlayer& Mirror() { return Seat(1); }
    match::TPlayer& Local() { return Seat(0); }
};

TEST(NetMessages, TheMatchBeginsWithBothWords) {
    NetFixture f;
    EXPECT_TRUE(f.net.Started());
    EXPECT_EQ(f.openings, 1);
    EXPECT_EQ(f.sent.front().size(), 12u);
    EXPECT_EQ(f.sent.front()[0], MsgReady);
}

TEST(NetMessages, AColumnByteAbove200IsANegativeColumn) {
    for (MessageCode code : {MsgPosition, MsgSpawn}) {
        NetFixture f;
        if (code == MsgPosition)
            f.Receive(code, {255, 7, 1, 2});
        else
            f.Receive(code, {255, 7, 2, 1, 3, 0});
        EXPECT_EQ(f.Mirror().PieceX, -1) << code;
        EXPECT_EQ(f.Mirror().PieceY, 7) << code;
    }
}

// The bomb bar's four-row clear tells the peer of a life only when the seat gained one: above its
// starting lives under the extended rules it attacks instead, and the mirror must not gain.
TEST(NetMessages, TheExtraLifeByteSaysWhetherTheLifeWasGained) {
    for (const bool above : {false, true}) {
        NetFixture f;
        f.Match.OptionFlags |= match::OptionExtendedRules;
        f.Local().Lives = f.Match.InitialLives + (above ? 1 : 0);
        const int lives = f.Local().Lives;
        testwell::SetWell(f.Match, 0, std::vector<std::string>(4, "#########."));
        testwell::PlacePiece(f.Match, 0, 7, 1, 8, 1);  // the upright bomb bar over column 10
        match::StartHardDrop(f.Match, 0);
        for (int tick = 0; tick < 10 && f.LastCode() != MsgClear; ++tick)
            match::UpdateSeats(f.Match);
        ASSERT_EQ(f.LastCode(), MsgClear) << above;
        EXPECT_EQ(f.sent.back()[37], above ? 0 : 1) << above;
        EXPECT_EQ(f.Local().Lives, above ? lives : lives + 1) << above;
    }
}

TEST(NetMessages, AClearWithoutAPenaltyStillKillsAndAttacks) {
    NetFixture f;
    const int lives = f.Local().Lives, mirrorLives = f.Mirror().Lives;
    std::vector<uint8_t> body(32, 0);
    body[0] = 2;  // rows
    body[1] = 1;  // kills
    body[2] = 1;  // self-kills
    f.Receive(MsgClear, body);
    EXPECT_EQ(f.Local().Lives, lives - 1);
    EXPECT_EQ(f.Mirror().Lives, mirrorLives - 1);
    EXPECT_TRUE(f.Local().PenaBlockChange->Fire);  // the two-row clear's attack
    EXPECT_EQ(f.Mirror().State, match::Vanishing);
}

TEST(NetMessages, AnArrivingPenaltyIsHeldLostOrApplied) {
    struct Case {
        uint8_t state;
        bool active, held;
    };
    for (const Case c : {Case{match::Playing, true, false}, Case{match::Vanishing, false, true},
                         Case{match::Dying, false, false}}) {
        NetFixture f;
        f.Local().State = c.state;
        f.ReceiveAction(MsgPass, {match::SlotDai, 5, 0, 0});
        EXPECT_EQ(f.Local().Dai->Active, c.active) << int(c.state);
        EXPECT_EQ(f.net.HeldAction.slot != 0, c.held) << int(c.state);
    }
}

TEST(NetMessages, AHeldPenaltyLandsOnTheFirstTickBackInPlay) {
    NetFixture f;
    f.Local().State = match::Vanishing;
    f.ReceiveAction(MsgPass, {match::SlotDai, 5, 0, 0});
    f.Local().State = match::Playing;
    match::UpdateSeats(f.Match);
    EXPECT_TRUE(f.Local().Dai->Active);
    EXPECT_EQ(f.net.HeldAction.slot, 0);
    EXPECT_EQ(f.LastCode(), MsgPenalties);
}

TEST(NetMessages, TheSpeedPenaltyKeepsItsInterval) {
    for (int interval = 333; interval <= 1233; interval += 100) {
        NetFixture f;
        f.ReceiveAction(MsgPass, {match::SlotHaya, 5, static_cast<uint8_t>(interval & 0xFF), 0});
        EXPECT_EQ(f.Local().FallInterval, interval);
    }
}

TEST(NetMessages, ASeatResetMarksOnlyARowInsideTheWell) {
    for (uint8_t row : {uint8_t{12}, uint8_t{24}, uint8_t{200}}) {
        NetFixture f;
        f.Receive(MsgSeatReset, {1, 0, 2, 0, 0, row, 2});
        int marked = 0;
        for (uint8_t m : f.Mirror().RowMarks) marked += m;
        EXPECT_EQ(marked, row < 24 ? 1 : 0) << int(row);
        EXPECT_EQ(f.Mirror().Lives, 2);
    }
}

TEST(NetMessages, AWellUpdateWaitsForTheMirrorsClearToShow) {
    NetFixture f;
    f.Mirror().State = match::Vanishing;
    f.Mirror().VanishTimer = 100;
    std::vector<uint8_t> body(318, match::CellEmpty);
    for (int i = 0; i < 6; ++i) body[i] = std::vector<uint8_t>{3, 4, 0, 0, 1, 0}[i];
    body[6 + 5 * 25 + 23] = 3;  // column 5, row 23
    for (int i = 306; i < 318; ++i) body[i] = 0;
    f.Receive(MsgWell, body);
    EXPECT_EQ(f.Mirror().Well[5][23], match::CellEmpty);
    // A peer far ahead has cleared again already: that clear waits behind the well before it.
    const int lines = f.Mirror().LinesLeft;
    std::vector<uint8_t> clear(32, 0);
    clear[0] = 2;
    f.Receive(MsgClear, clear);
    EXPECT_EQ(f.Mirror().LinesLeft, lines);
    for (int tick = 0; tick < 10 && f.Mirror().Well[5][23] != 3; ++tick)
        match::UpdateSeats(f.Match);
    EXPECT_EQ(f.Mirror().Well[5][23], 3);
    EXPECT_EQ(f.Mirror().LinesLeft, lines - 2);
    EXPECT_EQ(f.Mirror().State, match::Vanishing);  // the second clear's pause
    for (int tick = 0; tick < 20; ++tick) match::UpdateSeats(f.Match);
    EXPECT_EQ(f.Mirror().State, match::Playing);
}

// A peer that keeps the mirror in its clear and floods it gets only so much kept: memory stays
// bounded, and what was kept still comes through in order.
TEST(NetMessages, AFloodWhileTheMirrorShowsItsClearIsKeptOnlyInPart) {
    NetFixture f;
    f.Mirror().State = match::Vanishing;
    f.Mirror().VanishTimer = 100;
    for (int i = 0; i < 20000; ++i)
        f.Receive(MsgPosition, {static_cast<uint8_t>(i < 10000 ? 2 : 5), 9, 0, 1});
    for (int tick = 0; tick < 10; ++tick) match::UpdateSeats(f.Match);
    EXPECT_EQ(f.Mirror().State, match::Playing);
    EXPECT_EQ(f.Mirror().PieceX, 2);  // the later half was beyond what is kept
}

TEST(NetMessages, TheRoundEndsWhenBothTheClearAndTheWordHaveCome) {
    struct Case {
        uint8_t overshoot;
        int added;
    };
    for (const Case c : {Case{3, 30}, Case{0, 0}}) {
        NetFixture f;
        const int lines = f.Local().LinesLeft;
        f.Mirror().State = match::Vanishing;
        f.Mirror().VanishTimer = 50;
        f.Mirror().LinesLeft = 0;
        f.Receive(MsgRoundEnd, {c.overshoot});
        EXPECT_EQ(f.Mirror().State, match::Vanishing);
        for (int tick = 0; tick < 5; ++tick) match::UpdateSeats(f.Match);
        EXPECT_EQ(f.Mirror().State, match::Wiping);
        EXPECT_EQ(f.Local().LinesLeft, lines + c.added);
    }
}

TEST(NetMessages, MalformedMessagesChangeNothing) {
    NetFixture f;
    const int lives = f.Local().Lives;
    std::vector<uint8_t> shortClear = {MsgClear, 0, 0, 0, 0, 0, 4, 4, 4};
    f.net.Receive(shortClear);
    std::vector<uint8_t> unknown(12, 0);
    unknown[0] = 12;
    f.net.Receive(unknown);
    f.Receive(MsgBlast, {0, 0, 11, 0, 0, 0, 5, 0, 0, 0, 3});  // column 11
    f.Receive(MsgSpawn, {3, 4, 40, 0, 1, 0});                 // no kind 40
    EXPECT_EQ(f.Local().Lives, lives);
    EXPECT_NE(f.Mirror().PieceKind, 40);
}

TEST(NetMessages, AGameSetBeforeTheMatchIsIgnored) {
    testwell::MatchFixture m;
    NetworkMatch net{m.Match, {[](std::span<const uint8_t>) {}, [] {}}};
    MessageWriter message(MsgGameSet, 0);
    net.Receive(message.Finish());
    EXPECT_EQ(m.Events.GameSets, 0);
    EXPECT_EQ(m.Match.WinnerSeat, -1);
}

// Only the answer to this seat's own word sets its lives: a peer cannot hand them out unasked.
TEST(NetMessages, SettledLivesCountOnlyAsTheAnswerToTheSeatsOwnWord) {
    NetFixture f;
    f.Local().Lives = 2;
    f.Receive(MsgLivesSettled, {40});
    EXPECT_EQ(f.Local().Lives, 2);
    f.Local().Lives = -1;
    match::SettleLives(f.Match, 0);
    EXPECT_EQ(f.LastCode(), MsgLivesOverdrawn);
    f.Receive(MsgLivesSettled, {4});
    EXPECT_EQ(f.Local().Lives, 4);
    EXPECT_EQ(f.Local().LivesShown, 4);
    f.Receive(MsgLivesSettled, {9});  // one word, one answer
    EXPECT_EQ(f.Local().Lives, 4);
}

// A hostile peer: arbitrary messages, right-sized or not, in every seat state, with the rules
// running between them. Nothing may crash or read outside the wells (the sanitizers watch), and
// every cell of both wells stays a pattern the image has.
TEST(NetMessages, ArbitraryMessagesNeverBreakTheSeats) {
    platform::RandomGenerator noise;
    noise.RandSeed = 12345;
    for (uint8_t state :
         {match::Playing, match::Vanishing, match::Dying, match::Wiping, match::Dropping}) {
        NetFixture f;
        f.Local().State = state;
        for (int i = 0; i < 3000; ++i) {
            f.net.Receive(NoiseMessage(noise));
            if (i % 7 == 0) match::UpdateSeats(f.Match);
        }
        for (int s = 0; s < 2; ++s)
            for (int c = 1; c <= 10; ++c)
                for (int r = 1; r <= 23; ++r) {
                    const int code = f.Seat(s).Well[c][r];
                    EXPECT_TRUE(code < 40 || code == match::CellEmpty) << s << c << r << code;
                }
    }
}

}  // namespace
