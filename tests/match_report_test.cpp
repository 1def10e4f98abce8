// The order in which the rules report a seat's events and hand effects to the opponent: a network
// peer sends them in this order, and the other machine applies them in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "well_fixture.h"

namespace {

using namespace match;

// Records every report and every effect on the opponent, and applies the effects as the local
// match does so the rules go on as usual.
class RecordingPeer : public SeatReport, public LocalOpponent {
public:
    std::vector<std::string> calls;

    void PieceMoved(const Match&, int) override { calls.push_back("moved"); }
    void PieceLocked(const Match&, int) override { calls.push_back("locked"); }
    void PieceSpawned(const Match&, int) override { calls.push_back("spawned"); }
    void WellSettled(const Match&, int) override { calls.push_back("well"); }
    void PenaltiesChanged(const Match&, int) override { calls.push_back("penalties"); }
    void MarksChanged(const Match&, int seat) override {
        calls.push_back("marks " + std::to_string(seat));
    }
    void RoundCompleted(const Match&, int, int overshoot) override {
        calls.push_back("round " + std::to_string(overshoot));
    }
    void BeginClear(Match&, int, int rows, bool) override {
        calls.push_back("clear " + std::to_string(rows));
    }
    void Kill(Match& m, int seat, const SkullRowCount& s) override {
        calls.push_back("kill");
        LocalOpponent::Kill(m, seat, s);
    }
    void PassArmed(Match& m, int seat) override { LocalOpponent::PassArmed(m, seat); }
    void AttackWithClear(Match& m, int seat, int rows) override {
        calls.push_back("attack");
        LocalOpponent::AttackWithClear(m, seat, rows);
    }
};

struct Case {
    const char* name;
    int linesLeft;
    std::vector<std::string> expected;
};

TEST(MatchReport, AClearIsReportedInTheOrderThePeerAppliesIt) {
    const Case cases[] = {
        {"mid-round",
         25,
         {"moved", "locked", "clear 2", "kill", "attack", "marks 1", "spawned", "well"}},
        // The two-row attack redraws the opponent's marks: a report about seat 1, which a network
        // match does not send.
        {"round end", 2, {"moved", "locked", "clear 2", "kill", "attack", "marks 1", "round 0"}},
    };
    for (const Case& c : cases) {
        testwell::MatchFixture f;
        RecordingPeer peer;
        f.Match.Report = &peer;
        f.Match.Other = &peer;
        f.Match.LastSeat = 0;  // only seat 0's tick runs here
        f.Seat(0).LinesLeft = c.linesLeft;
        testwell::SetWell(f.Match, 0,
                          {"####.#####",                // row 22: full once the bar is in
                           "####.#####"});              // row 23
        testwell::PlacePiece(f.Match, 0, 0, 1, 3, 19);  // upright bar over column 5
        MovePiece(f.Match, 0, 0, 1);                    // down to rows 20-23
        MovePiece(f.Match, 0, 0, 1);                    // blocked: it locks
        for (int tick = 0; tick < 20; ++tick) UpdateSeats(f.Match);
        std::vector<std::string> firstCalls(
            peer.calls.begin(),
            peer.calls.begin() + std::min(peer.calls.size(), c.expected.size()));
        EXPECT_EQ(firstCalls, c.expected) << c.name;
    }
}

}  // namespace
