// Lives, death, rounds and game set, and whole idle matches from start to game set.
#include <gtest/gtest.h>

#include <sstream>

#include "match/flow.h"
#include "match/penalties.h"
#include "match/pieces.h"
#include "match/summary.h"
#include "well_fixture.h"

namespace {

using namespace match;
using testwell::MatchFixture;
using testwell::SetWell;

// Runs ticks until game set or the limit; returns the ticks run.
int RunToGameSet(Match& m, int limit) {
    for (int tick = 1; tick <= limit; ++tick) {
        UpdateSeats(m);
        if (m.Seats[0].State == GameOver) return tick;
    }
    return -1;
}

// A fresh match between two people who never press a key, as the main menu starts it.
struct IdleMatch : MatchFixture {
    explicit IdleMatch(uint32_t seed, int lives = 3) : MatchFixture(seed) {
        Match.InitialLives = lives;
        Match.Seats[0].Name = "左";
        Match.Seats[1].Name = "右";
        StartMatch(Match);
    }
};

TEST(FlowTest, NegativeLivesSettleToOneMoreThanTheOpponent) {
    const struct {
        int lives, opponent, settled;
        bool final;
    } cases[] = {{-2, 3, 4, false}, {-1, 0, 1, false}, {0, 5, 0, true}, {2, 1, 2, true}};
    for (const auto& c : cases) {
        MatchFixture f;
        TPlayer& p = f.Seat(0);
        p.Lives = c.lives;
        p.SelfKillsThisLife = 2;
        f.Seat(1).Lives = c.opponent;
        EXPECT_EQ(SettleLives(f.Match, 0), c.final) << c.lives;
        EXPECT_EQ(p.Lives, c.settled);
        EXPECT_EQ(p.LivesShown, c.settled);
        EXPECT_EQ(p.SelfKillsThisLife, 0);
        EXPECT_EQ(p.SelfKills, c.final ? 2 : 0);
        EXPECT_EQ(p.LivesGained, c.final ? 0 : 1);
        EXPECT_EQ(f.Match.LastScores[0].LivesRestored, c.final ? 0 : 1);
    }
}

// A seat that dies with lives below zero is settled at its death, without a restored-lives count.
TEST(FlowTest, DeathSettlesNegativeLives) {
    MatchFixture f;
    f.Seat(0).Lives = -1;
    f.Seat(1).Lives = 2;
    Die(f.Match, 0);
    EXPECT_EQ(f.Seat(0).Lives, 3);
    EXPECT_EQ(f.Seat(0).LivesGained, 1);
    EXPECT_EQ(f.Match.LastScores[0].LivesRestored, 0);
    EXPECT_EQ(f.Match.LastScores[0].Unhurt, 0);
}

TEST(FlowTest, DyingInTheDarkRevealsTheWell) {
    MatchFixture f;
    SetWell(f.Match, 1, {"1K.......1"});
    f.Seat(1).Kura->Start(1, 0, 10);
    Die(f.Match, 1);
    EXPECT_EQ(f.Seat(1).Well[1][23], CellDarkReveal);
    EXPECT_EQ(f.Seat(1).Well[2][23], CellDarkReveal);
    EXPECT_EQ(f.Seat(1).Well[3][23], CellEmpty);
    EXPECT_EQ(f.Seat(1).Well[4][5], CellDarkReveal);  // the square's cells
    EXPECT_FALSE(f.Seat(1).Kura->Active);
}

// 6 s of flashing, four half-second fades, 2 s empty: about 600 ticks.
TEST(FlowTest, DyingLastsTenSecondsAndEndsEmpty) {
    MatchFixture f;
    SetWell(f.Match, 0, {"11111.1111"});
    Die(f.Match, 0);
    int ticks = 1;
    uint8_t seenAt3300 = 0;
    while (DyingStep(f.Match, 0)) {
        if (ticks == 402) seenAt3300 = f.Seat(0).Well[1][23];  // t ≈ 3283 ms
        ++ticks;
    }
    EXPECT_NEAR(ticks, 600, 1);
    EXPECT_EQ(seenAt3300, 29);
    EXPECT_EQ(f.Seat(0).Well[1][23], CellEmpty);
    EXPECT_EQ(f.Seat(0).DeathTimer, 10000);
}

TEST(FlowTest, LivesBlinkShowsTheOldCountThenTheNewOne) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    p.Lives = 3;
    StartLivesBlink(f.Match, 0);
    p.Lives = 2;
    StartLivesBlink(f.Match, 0);  // a second change keeps the count from before the first
    EXPECT_EQ(p.LivesBefore, 3);
    bool showedEmpty = false;
    for (int i = 0; i < 199; ++i) {
        LivesBlinkStep(f.Match, 0);
        showedEmpty |= p.LivesShown == 0;
    }
    EXPECT_TRUE(p.LivesBlink);
    EXPECT_TRUE(showedEmpty);
    LivesBlinkStep(f.Match, 0);
    EXPECT_FALSE(p.LivesBlink);
    EXPECT_EQ(p.LivesShown, 2);
}

TEST(FlowTest, PinchWarnsOnceWhileTheStackIsHigh) {
    MatchFixture f;
    std::vector<std::string> rows(13, "1.........");  // column 1 reaches row 11
    SetWell(f.Match, 0, rows);
    CheckPinch(f.Match, 0);
    EXPECT_FALSE(f.Seat(0).Pinch);
    rows.push_back("1.........");
    SetWell(f.Match, 0, rows);  // row 10
    CheckPinch(f.Match, 0);
    CheckPinch(f.Match, 0);
    EXPECT_TRUE(f.Seat(0).Pinch);
    EXPECT_EQ(f.Events.Count("pinch"), 1);
}

TEST(FlowTest, CompletingARoundKeepsLivesAndScore) {
    IdleMatch f(42);
    TPlayer& p = f.Seat(0);
    p.Lives = 5;
    p.Score = 1234;
    p.Kills = 2;
    p.ThreeLineClears = 3;
    p.LinesLeft = -2;
    SetWell(f.Match, 0, {"1111.11111"});
    CompleteRound(f.Match, 0, 2);
    EXPECT_EQ(p.State, Wiping);
    int ticks = 1;
    while (WipeStep(f.Match, 0)) ++ticks;
    EXPECT_EQ(ticks, 22 * 11);  // 22 steps of 173.9 ms, 11 ticks each
    ResetSeat(f.Match, 0);
    EXPECT_EQ(p.Lives, 5);
    EXPECT_EQ(p.Score, 1234);
    EXPECT_EQ(p.Kills, 2);
    EXPECT_EQ(p.ThreeLineClears, 0);
    EXPECT_EQ(p.LinesLeft, 25);
    EXPECT_EQ(p.State, Playing);
    EXPECT_EQ(p.Well[1][23], CellEmpty);
    EXPECT_EQ(f.Match.LastScores[0].Clears, 1);
    EXPECT_TRUE(p.Ochi->Active);  // no item charges: the next round starts under the drop penalty
}

// The square at columns 9-10, rows 19-20, beside two rows filled up to column 8: a narrowing,
// whatever its width, finds no place for it and kills the seat.
void WedgePieceForNarrowing(MatchFixture& f, int seat) {
    SetWell(f.Match, seat, {"########..", "########..", "..........", "..........", ".........."});
    testwell::PlacePiece(f.Match, seat, 6, 0, 8, 18);
    ASSERT_TRUE(PieceFits(f.Match, seat, 0, 0));
    f.Seat(seat).Sema->Fire = true;
}

// Runs ticks while the seat is dying; a death lasts about 600.
void RunWhileDying(MatchFixture& f, int seat) {
    for (int tick = 0; tick < 700 && f.Seat(seat).State == Dying; ++tick) UpdateSeats(f.Match);
}

// A death ends the seat's tick: gravity does not lock the piece of a seat that a penalty fired in
// the same tick has killed, nor deal it a new one, and the death takes its life.
TEST(FlowTest, DeathByAFiredPenaltyEndsTheSeatsTick) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    WedgePieceForNarrowing(f, 0);
    p.FallTimer = 0;
    UpdateSeats(f.Match);
    EXPECT_EQ(p.State, Dying);
    EXPECT_FALSE(p.Alive);
    EXPECT_TRUE(p.Drawn.empty());
    EXPECT_EQ(f.Match.LastScores[0].Deaths, 1);
    RunWhileDying(f, 0);
    EXPECT_EQ(p.Lives, 2);
    EXPECT_EQ(f.Match.LastScores[0].Deaths, 1);
}

// Deliberate: completing a round fires one triggered penalty while the seat is still in its pause;
// one that kills there is a real death, which takes a life instead of the wipe.
TEST(FlowTest, PenaltyFiredAtRoundCompletionCanKill) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    WedgePieceForNarrowing(f, 0);
    p.State = Vanishing;
    p.LinesLeft = -1;
    CompleteRound(f.Match, 0, 1);
    EXPECT_EQ(p.State, Dying);
    EXPECT_EQ(f.Match.LastScores[0].Clears, 1);
    EXPECT_EQ(f.Match.LastScores[0].Deaths, 1);
    RunWhileDying(f, 0);
    EXPECT_EQ(p.Lives, 2);
    EXPECT_EQ(p.LinesLeft, 25);
}

// Every field of every penalty object, as text, to compare seats by.
std::string PenaltyState(const TPlayer& p) {
    std::ostringstream out;
    for (const TPena* pena : p.PenaltySlots)
        out << pena->Active << pena->Fire << pena->Armed << ' ' << int{pena->Remaining} << ' '
            << int{pena->Strong} << ' ' << int{pena->Range} << ' ' << pena->Label << '|';
    out << p.PenaMove->Shift << ' ' << p.Pochi->Drops << ' ' << int{p.Kura->LightColumn} << ' '
        << int{p.Kura->LightRow} << ' ' << int{p.Kura->LastLightColumn} << ' '
        << int{p.Kura->LastLightRow} << ' ' << int{p.Kura->LightDir} << ' ' << p.Kura->LightTimer
        << ' ' << int{p.Mushi->Level} << ' ' << int{p.Mushi->Skip} << ' ' << p.Gokyukei->Points;
    return out.str();
}

// Whatever the last match left in force, a new match starts as it would in a fresh program: no
// big pieces from a big penalty still running, no old shift, no forced drops still owed.
TEST(FlowTest, MatchStartForgetsThePenaltiesOfTheMatchBefore) {
    IdleMatch fresh(31);
    MatchFixture used(31);
    for (int s = 0; s < 2; ++s) {
        TPlayer& p = used.Seat(s);
        for (int slot = SlotChika; slot <= SlotGokyukei; ++slot) {
            p.PenaltySlots[slot]->Start(s, slot == SlotSema ? 7 : 500, 40);
            p.PenaltySlots[slot]->Armed = true;
        }
        p.Ochi->Active = p.Dance->Fire = true;
        p.PenaMove->Shift = -3;
        p.Pochi->Drops = 2;
        p.Kura->LightColumn = 5, p.Kura->LightRow = 9, p.Kura->LightDir = -1;
        p.Kura->LastLightColumn = 4, p.Kura->LastLightRow = 8;
        p.Kura->LightTimer = 123;
        p.Gokyukei->Points = 7;
    }
    used.Random.RandSeed = 31;
    used.Match.InitialLives = fresh.Match.InitialLives;
    StartMatch(used.Match);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(PenaltyState(used.Seat(s)), PenaltyState(fresh.Seat(s))) << "seat " << s;
        EXPECT_EQ(used.Seat(s).Drawn, fresh.Seat(s).Drawn) << "seat " << s;
    }
    EXPECT_EQ(used.Random.RandSeed, fresh.Random.RandSeed);
}

// Deliberate: within a match a new life keeps what the seat reset does not touch, such as forced
// drops still owed and a pending shift.
TEST(FlowTest, NewLifeKeepsForcedDropsAndShift) {
    IdleMatch f(3);
    TPlayer& p = f.Seat(0);
    p.Pochi->Drops = 2;
    p.PenaMove->Shift = 3;
    ResetSeat(f.Match, 0);
    EXPECT_EQ(p.Pochi->Drops, 2);
    EXPECT_EQ(p.PenaMove->Shift, 3);
    EXPECT_FALSE(p.Pochi->Fire);
}

TEST(FlowTest, MatchStartsLaidOutWithNoPenaltyActive) {
    IdleMatch f(7, 4);
    for (int s = 0; s < 2; ++s) {
        const TPlayer& p = f.Seat(s);
        EXPECT_EQ(p.Lives, 4);
        EXPECT_EQ(p.State, Playing);
        EXPECT_TRUE(p.Alive);
        for (const TPena* pena : p.PenaltySlots) EXPECT_FALSE(pena->Active || pena->Fire);
        EXPECT_EQ(p.Well[0][0], CellCornerTopLeft);
        EXPECT_EQ(p.Well[11][24], CellCornerBottomRight);
        EXPECT_EQ(p.Drawn.size(), 2u);
    }
    EXPECT_EQ(f.Seat(0).WellX, 110);
    EXPECT_EQ(f.Seat(1).NextX, 534);
    EXPECT_EQ(f.Match.FreezeCountdown, -1);
}

TEST(FlowTest, GameSetWithOneLifeComesAtTheFirstDeath) {
    IdleMatch f(5, 1);
    Die(f.Match, 1);
    EXPECT_GT(RunToGameSet(f.Match, 700), 0);
    EXPECT_EQ(f.Match.LoserSeat, 1);
    EXPECT_EQ(f.Match.WinnerSeat, 0);
    EXPECT_EQ(f.Events.GameSets, 1);
    EXPECT_EQ(f.Seat(1).LivesShown, 0);
    EXPECT_EQ(f.Seat(0).State, GameOver);
    EXPECT_EQ(f.Seat(1).State, GameOver);
}

// Nobody presses a key: pieces pile up in the middle until the seats die, life after life.
TEST(FlowTest, IdleMatchReachesGameSetTheSameWayEveryTime) {
    for (uint32_t seed : {1u, 20260101u}) {
        std::string first;
        for (int run = 0; run < 2; ++run) {
            IdleMatch f(seed);
            ASSERT_GT(RunToGameSet(f.Match, 200000), 0) << "seed " << seed;
            EXPECT_EQ(f.Events.GameSets, 1);
            EXPECT_EQ(f.Match.LastScores[f.Match.LoserSeat].Deaths, 3);
            const std::string summary = SeatSummaryJson(f.Match, 0) + SeatSummaryJson(f.Match, 1) +
                                        std::to_string(f.Random.RandSeed);
            if (run == 0)
                first = summary;
            else
                EXPECT_EQ(summary, first);
        }
    }
}

// A player that steers every new piece to the placement leaving the fewest holes and the lowest
// stack, pressing a key every few ticks and spending items now and then: enough to clear rows and
// send penalties back and forth.
struct GreedyPlayer {
    int targetX = 0, targetRot = 0;
    size_t planned = 0;

    static bool Fits(const TPlayer& p, int rot, int x, int y) {
        for (const PieceCell& c : p.PieceCells->rotations[rot]) {
            const int col = x + c.dx, row = y + c.dy;
            if (col < 1 || col > p.WellWidth || row < 1 || row > 23 || p.Solid[col][row] == 1)
                return false;
        }
        return true;
    }
    void Plan(const TPlayer& p) {
        int best = 1 << 30;
        for (int rot = 0; rot < 4; ++rot)
            for (int x = -3; x <= 10; ++x) {
                if (!Fits(p, rot, x, p.PieceY)) continue;
                int y = p.PieceY;
                while (Fits(p, rot, x, y + 1)) ++y;
                Grid solid = p.Solid;
                for (const PieceCell& c : p.PieceCells->rotations[rot])
                    solid[x + c.dx][y + c.dy] = 1;
                int cost = 0;
                for (int col = 1; col <= p.WellWidth; ++col)
                    for (int row = 2, roofed = 0; row <= 23; ++row) {
                        roofed |= solid[col][row - 1];
                        cost += roofed && !solid[col][row] ? 6 : 0;
                    }
                for (int row = 1; row <= 23; ++row) {
                    int fill = 0;
                    for (int col = 1; col <= p.WellWidth; ++col) fill += solid[col][row];
                    cost += fill == p.WellWidth ? -8 : (fill ? 24 - row : 0) / 8;
                }
                if (cost < best) best = cost, targetX = x, targetRot = rot;
            }
    }
    uint16_t Key(const TPlayer& p, int seat, uint32_t dice) {
        if (p.Drawn.size() != planned) planned = p.Drawn.size(), Plan(p);
        int action = ActionHardDrop;
        if (p.Items > 0 && dice % 16 == 0)
            action = ActionSkullItem + static_cast<int>(dice / 16 % 3);
        else if (p.PieceRot != targetRot)
            action = ActionTurn;
        else if (p.PieceX != targetX)
            action = p.PieceX < targetX ? ActionRight : ActionLeft;
        return testwell::KeyOf(seat, action);
    }
};

// Whole matches with rows cleared and every kind of attack: the frame stays closed around the
// well, whatever its width, and every match ends at game set.
TEST(FlowTest, PlayedMatchesKeepTheFrameAndReachGameSet) {
    for (uint32_t seed : {2u, 11u, 29u, 47u}) {
        IdleMatch f(seed, 5);
        GreedyPlayer players[2];
        uint32_t dice = seed;
        int tick = 0;
        for (; tick < 400000 && f.Seat(0).State != GameOver; ++tick) {
            for (int s = 0; s < 2; ++s) {
                dice = dice * 1103515245u + 12345u;
                if (f.Seat(s).State == Playing && (dice >> 16) % 4 == 0)
                    f.Seat(s).PendingKey = players[s].Key(f.Seat(s), s, dice >> 20);
            }
            UpdateSeats(f.Match);
            f.Match.DrawInfo.DiscardPieceList(0);
            f.Match.DrawInfo.DiscardPieceList(1);
            for (int s = 0; s < 2; ++s) {
                const TPlayer& p = f.Seat(s);
                for (int r = 0; r <= FloorRow; ++r) {
                    ASSERT_EQ(p.Solid[0][r], 1) << "seed " << seed << " tick " << tick;
                    ASSERT_EQ(p.Solid[p.WellWidth + 1][r], 1)
                        << "seed " << seed << " tick " << tick;
                }
                for (int c = p.WellWidth + 2; c < GridColumns; ++c)
                    for (int r = 1; r <= 23; ++r) ASSERT_EQ(p.Solid[c][r], 0) << "seed " << seed;
            }
        }
        EXPECT_EQ(f.Seat(0).State, GameOver) << "seed " << seed;
        EXPECT_EQ(f.Events.GameSets, 1);
    }
}

TEST(FlowTest, UnlocksNeedUnhurtWinsOverTheComputer) {
    const struct {
        int level;
        std::vector<bool> unhurtWins;
        bool pro, angry;
    } cases[] = {
        {1, {true}, true, false},
        {1, {false}, false, false},
        {2, {true, false, true}, false, false},
        {2, {true, false, true, true}, false, true},
        {0, {true, true}, false, false},
    };
    for (const auto& c : cases) {
        UnlockProgress progress;
        std::string lastMessage;
        for (bool unhurt : c.unhurtWins) {
            MatchFixture f;
            f.Seat(1).Computer = true;
            f.Seat(1).ComputerLevel = c.level;
            f.Match.LastScores[0].Unhurt = unhurt;
            f.Match.LoserSeat = 1;
            f.Match.WinnerSeat = 0;
            lastMessage = ApplyUnlocks(f.Match, progress).message;
        }
        EXPECT_EQ(progress.ProUnlocked, c.pro) << c.level;
        EXPECT_EQ(progress.AngryUnlocked, c.angry) << c.level;
        EXPECT_EQ(lastMessage.empty(), !(c.pro || c.angry));
    }
}

// The bugs option's hang comes two ticks after two kills on a dying opponent.
TEST(FlowTest, FreezeCountdownHangsOnItsSecondTick) {
    MatchFixture f;
    f.Match.FreezeCountdown = 2;
    FreezeStep(f.Match);
    EXPECT_EQ(f.Events.Freezes, 0);
    FreezeStep(f.Match);
    EXPECT_EQ(f.Events.Freezes, 1);
    FreezeStep(f.Match);
    FreezeStep(f.Match);
    EXPECT_EQ(f.Events.Freezes, 1);
}

TEST(FlowTest, SummaryEscapesTheName) {
    MatchFixture f;
    f.Seat(0).Name = "a\"b\\c\x01";
    f.Seat(0).Drawn = {{3, 1}, {9, 0}};
    const std::string json = SeatSummaryJson(f.Match, 0);
    EXPECT_EQ(json.rfind(R"({"name":"a\"b\\c\u0001","computer":false,"level":0,)", 0), 0u) << json;
    EXPECT_NE(json.find(R"("drawn":[[3,1],[9,0]]})"), std::string::npos) << json;
}

}  // namespace
