// Two games play a network match over the loopback session: each runs its own seat and mirrors
// the other's from the messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "match/motion.h"
#include "match/penalties.h"
#include "net_game_fixture.h"
#include "platform/keys.h"
#include "shell/scenes.h"
#include "well_fixture.h"

namespace {

using namespace shell;
using net::NetworkMatch;

struct TwoMachines {
    SessionMaker maker{Carrier::Loopback};
    std::unique_ptr<Machine> host, joiner;

    // Both meet in the network menu, people on seat 0.
    void Meet() {
        host = std::make_unique<Machine>(maker, maker.Create("Room", "A"));
        host->ChooseNetworkPlayer();
        joiner = std::make_unique<Machine>(maker, maker.Join(host->session->ListeningPort(), "B"));
        joiner->ChooseNetworkPlayer();
        ASSERT_TRUE(RunMachines({host.get(), joiner.get()}, [&] {
            return joiner->game.Scene == SceneNetworkMenu && host->Players().size() == 2;
        }));
    }
    // Both meet with computer players of the given strengths on seat 0.
    void Meet(int hostLevel, int joinerLevel) {
        ASSERT_NO_FATAL_FAILURE(Meet());
        host->game.computer->Seat(host->game.match, 0, hostLevel);
        joiner->game.computer->Seat(joiner->game.match, 0, joinerLevel);
    }
    void BothReady() {
        host->Key(platform::VK_RETURN);
        joiner->Key(platform::VK_RETURN);
        ASSERT_TRUE(RunMachines({host.get(), joiner.get()}, [&] {
            return host->game.Scene == SceneMatch && joiner->game.Scene == SceneMatch;
        }));
    }
    // One tick on each machine, then what each sent arrives at the other.
    void Tick() {
        for (Machine* m : {host.get(), joiner.get()}) match::UpdateSeats(m->game.match);
        for (Machine* m : {host.get(), joiner.get()}) m->game.network->ServiceSession();
    }
    bool Over() const {
        return host->game.match.WinnerSeat >= 0 && joiner->game.match.WinnerSeat >= 0;
    }
};

// The mirror of a seat shows what the seat's own machine shows, as far as the messages tell.
void ExpectMirrors(const match::Match& local, const match::Match& other) {
    const match::TPlayer& seat = local.Seats[0];
    const match::TPlayer& mirror = other.Seats[1];
    EXPECT_EQ(mirror.Lives, seat.Lives);
    EXPECT_EQ(mirror.NextKind, seat.NextKind);
    EXPECT_EQ(mirror.NextRot, seat.NextRot);
    EXPECT_EQ(mirror.PieceKind, seat.PieceKind);
    for (int slot = match::SlotChika; slot <= match::SlotGokyukei; ++slot)
        EXPECT_EQ(mirror.PenaltySlots[slot]->Active, seat.PenaltySlots[slot]->Active) << slot;
}

TEST(NetMatch, BothMachinesBeginWhenBothAreReady) {
    TwoMachines t;
    ASSERT_NO_FATAL_FAILURE(t.Meet(3, 3));
    t.host->Key(platform::VK_RETURN);
    ASSERT_TRUE(RunMachines(
                    {t.host.get(), t.joiner.get()}, [] { return false; }, 0.2) == false);
    EXPECT_EQ(t.host->game.Scene, SceneNetworkMenu);  // alone it waits for the peer's word
    ASSERT_NO_FATAL_FAILURE(t.BothReady());
    // The joiner's word came after the host's match start: the host mirrors it exactly.
    ExpectMirrors(t.joiner->game.match, t.host->game.match);
    // The host's came before the joiner's own match start reset both seats there: the joiner's
    // mirror shows its own draws until the host's first piece message.
    const match::TPlayer& hostSeat = t.host->game.match.Seats[0];
    const match::TPlayer& hostMirror = t.joiner->game.match.Seats[1];
    for (int tick = 0; tick < 600 && hostMirror.PieceY == hostSeat.SpawnY; ++tick) t.Tick();
    EXPECT_EQ(hostMirror.PieceKind, hostSeat.PieceKind);
    EXPECT_EQ(hostMirror.PieceX, hostSeat.PieceX);
    EXPECT_EQ(hostMirror.PieceY, hostSeat.PieceY);
}

// A host quick to be ready sends its word while the joiner's session is still opening: it arrives
// before the joiner's game has seen the session open (in the same service) and must still count.
TEST(NetMatch, AReadyWordArrivingWithTheJoinCounts) {
    TwoMachines t;
    t.host = std::make_unique<Machine>(t.maker, t.maker.Create("Room", "A"));
    t.host->ChooseNetworkPlayer();
    t.joiner =
        std::make_unique<Machine>(t.maker, t.maker.Join(t.host->session->ListeningPort(), "B"));
    shell::OpenPlayerSelection(t.joiner->game);
    for (uint16_t key : {uint16_t{'X'}, uint16_t{'X'}}) t.joiner->Key(key);
    t.joiner->Key('S');  // the joiner's session starts to open
    // The session alone is serviced on the joiner, as inside one frame's service.
    ASSERT_TRUE(RunMachines({t.host.get()}, [&] {
        t.joiner->session->Service();
        return t.host->Players().size() == 2;
    }));
    t.host->Key(platform::VK_RETURN);
    t.joiner->session->Service();
    t.joiner->Frames(1);
    ASSERT_EQ(t.joiner->game.Scene, SceneNetworkMenu);
    t.joiner->Key(platform::VK_RETURN);
    EXPECT_TRUE(RunMachines({t.host.get(), t.joiner.get()}, [&] {
        return t.host->game.Scene == SceneMatch && t.joiner->game.Scene == SceneMatch;
    }));
}

TEST(NetMatch, AComputerMatchEndsWithTheSameWinnerOnBothMachines) {
    TwoMachines t;
    ASSERT_NO_FATAL_FAILURE(t.Meet(3, 2));
    ASSERT_NO_FATAL_FAILURE(t.BothReady());
    t.host->game.match.InitialLives = t.joiner->game.match.InitialLives = 1;
    for (int tick = 0; tick < 200000 && !t.Over(); ++tick) {
        t.Tick();
        // Between pieces, no lives blinking, both machines have had their say: the mirrors
        // agree. (A seat's lives reach the mirror when its blink ends.)
        const auto steady = [](const Machine& m) {
            const match::TPlayer& p = m.game.match.Seats[0];
            return p.State == match::Playing && !p.LivesBlink;
        };
        if (tick % 997 == 0 && steady(*t.host) && steady(*t.joiner)) {
            t.Tick();
            EXPECT_EQ(t.joiner->game.match.Seats[1].Lives, t.host->game.match.Seats[0].Lives);
        }
    }
    ASSERT_TRUE(t.Over());
    EXPECT_EQ(t.host->game.match.WinnerSeat, 1 - t.joiner->game.match.WinnerSeat);
    EXPECT_EQ(t.host->game.match.LoserSeat, 1 - t.joiner->game.match.LoserSeat);
}

// ---- A scripted match ------------------------------------------------------------------------

// What one machine's mirror must show of the other's local seat, as far as the messages tell:
// the well, the falling piece, the next piece, lives, marks and lasting penalties; LinesLeft only
// where codes 3 and 6 carry it (the peer never hears the overshoot it was given).
void ExpectShows(const match::Match& owner, const match::Match& viewer, bool linesLeftKnown) {
    const match::TPlayer& seat = owner.Seats[0];
    const match::TPlayer& mirror = viewer.Seats[1];
    EXPECT_EQ(mirror.Lives, seat.Lives);
    EXPECT_EQ(mirror.NextKind, seat.NextKind);
    EXPECT_EQ(mirror.NextRot, seat.NextRot);
    EXPECT_EQ(mirror.PieceKind, seat.PieceKind);
    EXPECT_EQ(mirror.PieceRot, seat.PieceRot);
    EXPECT_EQ(mirror.PieceX, seat.PieceX);
    EXPECT_EQ(mirror.PieceY, seat.PieceY);
    EXPECT_EQ(mirror.RowMarks, seat.RowMarks);
    EXPECT_EQ(mirror.WellWidth, seat.WellWidth);
    if (linesLeftKnown) {
        EXPECT_EQ(mirror.LinesLeft, seat.LinesLeft);
    }
    for (int slot = match::SlotOchi; slot <= match::SlotGokyukei; ++slot)
        EXPECT_EQ(mirror.PenaltySlots[slot]->Active, seat.PenaltySlots[slot]->Active) << slot;
    bool same = true;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 23; ++r) same = same && mirror.Well[c][r] == seat.Well[c][r];
    EXPECT_TRUE(same) << testing::PrintToString(testwell::WellRows(viewer, 1, 1)) << " shows "
                      << testing::PrintToString(testwell::WellRows(owner, 0, 1));
}

// Two people play by script: each step sets up one seat the way earlier play could have left it,
// plays the move, lets both machines settle and compares each mirror with the seat it shows.
struct ScriptedMatch : TwoMachines {
    // Both have asked for replays: a network match must still write none. The machines met in
    // real time; from the start of play on each draws from its own seed, so the script plays the
    // same every time.
    explicit ScriptedMatch(uint32_t seed = 1) {
        Meet();
        for (Machine* m : {host.get(), joiner.get()})
            m->game.match.OptionFlags |= match::OptionReplay;
        BothReady();
        for (Machine* m : {host.get(), joiner.get()}) {
            m->game.match.Random.RandSeed = seed++;
            m->game.match.SameSequence = false;  // drawn at match start, with its own seeds
            match::TPlayer& p = m->game.match.Seats[0];
            p.MarkTimer = 60000;
            p.FallTimer = p.FallInterval;
            p.NextKind = 2;
            p.NextRot = 0;
        }
    }
    static match::Match& MatchOf(Machine& m) { return m.game.match; }
    static match::TPlayer& Seat(Machine& m) { return m.game.match.Seats[0]; }
    static NetworkMatch& Net(Machine& m) { return *m.game.network->Match(); }

    // The seat's well and piece as given; the peer hears them as after a clear (well, piece and
    // penalties in one message) and the marks in their own.
    static void Stage(Machine& m, const std::vector<std::string>& rows, int kind, int rot, int x) {
        match::Match& mm = MatchOf(m);
        testwell::SetWell(mm, 0, rows);
        testwell::PlacePiece(mm, 0, kind, rot, x, 1);
        Net(m).WellSettled(mm, 0);
        Net(m).MarksChanged(mm, 0);
    }
    static void Mark(Machine& m, int row) {
        Seat(m).RowMarks[row] = 1;
        Net(m).MarksChanged(MatchOf(m), 0);
    }
    static void Drop(Machine& m) { match::StartHardDrop(MatchOf(m), 0); }

    // No piece fits at the spawn, and the upright bar dropped in column 10 fills no row.
    static std::vector<std::string> Buried() { return std::vector<std::string>(22, ".########."); }
    // The loser's seat is buried, life after life, to game set; the other is kept clear, and
    // free of the lasting penalties earlier steps left it (a near penalty spawning its pieces low
    // would bury its idle player first).
    void PlayToGameSet(Machine& loser) {
        Machine& winner = &loser == host.get() ? *joiner : *host;
        for (int slot = match::SlotOchi; slot <= match::SlotGokyukei; ++slot)
            if (Seat(winner).PenaltySlots[slot]->Active) Seat(winner).PenaltySlots[slot]->Finish(0);
        Net(winner).PenaltiesChanged(MatchOf(winner), 0);
        for (int death = 0; death < 10 && !Over(); ++death) {
            Stage(loser, Buried(), 0, 1, 8);
            Stage(winner, {}, 0, 0, 3);
            Drop(loser);
            for (int tick = 0; tick < 3000 && !Over() && !Quiet(); ++tick) Tick();
            if (!Over()) {
                ASSERT_NO_FATAL_FAILURE(Settle());
            }
        }
        ASSERT_TRUE(Over());
    }

    // Nothing under way on either machine: every seat and mirror plays, no lives blink, no blast.
    bool Quiet() const {
        for (const Machine* m : {host.get(), joiner.get()})
            for (const match::TPlayer& p : m->game.match.Seats)
                if (p.State != match::Playing || p.LivesBlink || p.Blasting) return false;
        return true;
    }
    void Settle() {
        int quiet = 0;
        for (int tick = 0; tick < 3000 && quiet < 2; ++tick) {
            Tick();
            quiet = Quiet() ? quiet + 1 : 0;
        }
        ASSERT_EQ(quiet, 2) << "the machines never settled: states "
                            << int(host->game.match.Seats[0].State)
                            << int(host->game.match.Seats[1].State)
                            << int(joiner->game.match.Seats[0].State)
                            << int(joiner->game.match.Seats[1].State);
    }
    void ExpectBoth(bool joinerLinesLeftKnown = true) {
        {
            SCOPED_TRACE("the joiner shows the host");
            ExpectShows(host->game.match, joiner->game.match, true);
        }
        {
            SCOPED_TRACE("the host shows the joiner");
            ExpectShows(joiner->game.match, host->game.match, joinerLinesLeftKnown);
        }
    }
};

class NetMatchScript : public testing::TestWithParam<uint32_t> {};

TEST_P(NetMatchScript, EveryMirrorStaysEqualToTheSeatItShows) {
    using namespace match;
    ScriptedMatch t(GetParam());
    Machine& host = *t.host;
    Machine& joiner = *t.joiner;
    TPlayer& hostSeat = ScriptedMatch::Seat(host);
    TPlayer& joinerSeat = ScriptedMatch::Seat(joiner);
    const auto stage = ScriptedMatch::Stage;
    const auto drop = ScriptedMatch::Drop;
    const auto mark = ScriptedMatch::Mark;
    // The vertical bar (kind 0 turned once) fills its box's third column.
    constexpr int Bar = 0, Upright = 1, BombBar = 7;

    SCOPED_TRACE("start");
    stage(host, {}, Bar, Upright, 4);
    stage(joiner, {}, Bar, 0, 3);
    ASSERT_NO_FATAL_FAILURE(t.Settle());
    t.ExpectBoth();

    SCOPED_TRACE("moves");
    for (int i = 0; i < 3; ++i) {
        MovePiece(host.game.match, 0, -1, 0);
        MovePiece(joiner.game.match, 0, 1, 0);
        t.Tick();
    }
    TurnPiece(joiner.game.match, 0);
    t.Tick();
    t.ExpectBoth();

    SCOPED_TRACE("a clear of two rows attacks");
    stage(host, {"####.####.", "####.####.", "#########.", "#########."}, Bar, Upright, 8);
    drop(host);
    ASSERT_NO_FATAL_FAILURE(t.Settle());
    EXPECT_EQ(hostSeat.LinesLeft, 23);
    t.ExpectBoth();

    SCOPED_TRACE("a marked skull row kills");
    stage(host, {"##K######."}, Bar, Upright, 8);
    mark(host, 23);
    const int joinerLives = joinerSeat.Lives;
    drop(host);
    ASSERT_NO_FATAL_FAILURE(t.Settle());
    EXPECT_EQ(joinerSeat.Lives, joinerLives - 1);
    t.ExpectBoth();

    SCOPED_TRACE("a penalty is passed and returned");
    hostSeat.Haya->Start(0, 533, 5);
    ScriptedMatch::Net(host).PenaltiesChanged(host.game.match, 0);
    stage(host, {"#########."}, Bar, Upright, 8);
    mark(host, 23);
    drop(host);
    ASSERT_NO_FATAL_FAILURE(t.Settle());
    EXPECT_FALSE(hostSeat.Haya->Active);
    EXPECT_TRUE(joinerSeat.Haya->Active);
    EXPECT_EQ(joinerSeat.FallInterval, 533);  // the interval crossed whole
    t.ExpectBoth();
    stage(joiner, {"#########."}, Bar, Upright, 8);
    mark(joiner, 23);
    drop(joiner);
    ASSERT_NO_FATAL_FAILURE(t.Settle());
    EXPECT_TRUE(hostSeat.Haya->Active);
    EXPECT_FALSE(joinerSeat.Haya->Active);
    EXPECT_EQ(hostSeat.FallInterval, 533);
    t.ExpectBoth();

    SCOPED_TRACE("an item swaps the next pieces");
    hostSeat.Items = 1;
    stage(host, {}, Bar, Upright, 4);
    stage(joiner, {}, Bar, 0, 3);
    ASSERT_NO_FATAL_FAILURE(t.Settle());
    const int hostNext = hostSeat.NextKind, joinerNext = joinerSeat.NextKind;
    host.game.match.Other->UseItem(host.game.match, 0, ActionSwapItem);
    t.Tick();
    t.Tick();
    EXPECT_EQ(hostSeat.NextKind, joinerNext);
    EXPECT_EQ(joinerSeat.NextKind, hostNext);
    EXPECT_EQ(hostSeat.Items, 0);
    EXPECT_EQ(joiner.game.match.Seats[1].Items, 0);
    t.ExpectBoth();

    SCOPED_TRACE("an explosion throws blocks across");
    stage(host, {"####B#.##."}, BombBar, 0, 1);
    stage(joiner, {}, Bar, Upright, 4);
    const int hostBlocks = testwell::SolidCells(hostSeat);
    const int joinerBlocks = testwell::SolidCells(joinerSeat);
    drop(host);
    ASSERT_NO_FATAL_FAILURE(t.Settle());
    EXPECT_LT(testwell::SolidCells(hostSeat), hostBlocks + 4);
    EXPECT_GT(testwell::SolidCells(joinerSeat), joinerBlocks);
    t.ExpectBoth();

    SCOPED_TRACE("a death");
    stage(joiner, ScriptedMatch::Buried(), Bar, Upright, 8);
    const int livesBefore = joinerSeat.Lives;
    drop(joiner);
    ASSERT_NO_FATAL_FAILURE(t.Settle());
    EXPECT_EQ(joinerSeat.Lives, livesBefore - 1);
    t.ExpectBoth();

    SCOPED_TRACE("a round ends with three lines over");
    while (hostSeat.LinesLeft > 1) {
        const int rows = std::min(3, hostSeat.LinesLeft - 1);
        std::vector<std::string> almost(static_cast<size_t>(rows), "#########.");
        stage(host, almost, Bar, Upright, 8);
        stage(joiner, {}, Bar, 0, 3);  // the attacks must not bury its idle player
        drop(host);
        ASSERT_NO_FATAL_FAILURE(t.Settle());
        t.ExpectBoth();
    }
    const int joinerLines = joinerSeat.LinesLeft;
    stage(host, {"#########.", "#########.", "#########.", "#########."}, Bar, Upright, 8);
    drop(host);
    ASSERT_NO_FATAL_FAILURE(t.Settle());
    EXPECT_EQ(joinerSeat.LinesLeft, joinerLines + 30);
    EXPECT_EQ(hostSeat.LinesLeft, 25);  // the host's next round
    t.ExpectBoth(false);

    SCOPED_TRACE("game set");
    ASSERT_NO_FATAL_FAILURE(t.PlayToGameSet(host));
    EXPECT_EQ(host.game.match.LoserSeat, 0);
    EXPECT_EQ(joiner.game.match.LoserSeat, 1);
    EXPECT_EQ(host.game.match.WinnerSeat, 1);
    EXPECT_EQ(joiner.game.match.WinnerSeat, 0);
    for (Machine* m : {&host, &joiner}) {
        ASSERT_TRUE(m->game.match.OptionFlags & OptionReplay);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m->data.Path()))
            EXPECT_NE(entry.path().extension(), ".rpl") << entry.path();
    }
}

// Whatever stands on the screen, a match whose peer is gone cannot go on: the lost connection
// shows. Leaving through the quit question leaves the session, and the peer learns it the same way.
class NetMatchLeft : public testing::TestWithParam<uint8_t> {};

TEST_P(NetMatchLeft, ThePeerGoneFromAnySceneOfTheMatchShowsTheLostConnection) {
    ScriptedMatch t;
    t.host->game.Scene = GetParam();
    t.joiner.reset();
    EXPECT_TRUE(
        RunMachines({t.host.get()}, [&] { return t.host->game.Scene == SceneDisconnected; }));
}

INSTANTIATE_TEST_SUITE_P(Scenes, NetMatchLeft,
                         testing::Values(SceneMatch, ScenePause, SceneQuitQuestion, SceneEffect));

TEST(NetMatch, LeavingThroughTheQuitQuestionShowsThePeerTheLostConnection) {
    ScriptedMatch t;
    t.host->game.Scene = SceneQuitQuestion;
    t.host->Key(platform::VK_ESCAPE);
    EXPECT_FALSE(t.host->game.network->NetworkMode);
    EXPECT_TRUE(
        RunMachines({t.joiner.get()}, [&] { return t.joiner->game.Scene == SceneDisconnected; }));
}

INSTANTIATE_TEST_SUITE_P(Seeds, NetMatchScript, testing::Range(1u, 17u));

// The machine whose seat the computer plays never counts a person's win across the network towards
// the next strength: that person is not its player.
TEST(NetMatch, BeatingAComputerAcrossTheNetworkUnlocksNothing) {
    ScriptedMatch t;
    match::Match& m = t.joiner->game.match;
    t.joiner->game.computer->Seat(m, 0, 1);
    ASSERT_NO_FATAL_FAILURE(t.PlayToGameSet(*t.joiner));
    EXPECT_EQ(m.LoserSeat, 0);
    EXPECT_NE(m.LastScores[1].Unhurt, 0);  // a win that unlocks the next strength in a local match
    EXPECT_FALSE(t.joiner->game.Progress.ProUnlocked);
    EXPECT_EQ(t.joiner->game.TileEffect->announcement, "");
}

// A message from someone the seats do not know is still the peer's word about its own seat; the
// player is told on the prompt line.
TEST(NetMatch, AMessageFromAnUnseatedSenderIsNamedAndShownOnTheMirror) {
    ScriptedMatch t;
    net::MessageWriter message(net::MsgPosition, 1);
    for (uint8_t v : {5, 9, 1, 2}) message.Body().U8(v);
    const std::vector<uint8_t> bytes = message.Finish();
    t.host->game.network->OnSessionMessage({.Id = 999, .Name = "?", .Remote = true}, bytes);
    EXPECT_EQ(t.host->Prompt(), "Playerが見つかりません");
    const match::TPlayer& mirror = t.host->game.match.Seats[1];
    EXPECT_EQ(mirror.PieceX, 5);
    EXPECT_EQ(mirror.PieceY, 9);
    EXPECT_NE(t.host->game.match.Seats[0].PieceY, 9);
}

}  // namespace
