/*
 * Checks the text of the result screen for a finished match: the titles from view::WinnerTitle and
 * view::LoserTitle, each seat's statistic lines, the eight lines of BuildStatistics, and the
 * winner's line on the card. ResultMatch fills a Match through Apply, which copies one
 * SeatCounters into the seat's TPlayer and LastScores fields. Each case therefore states only the
 * counters it cares about, and the rest stay zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/match.h"
#include "platform/random.h"
#include "view/effects.h"
#include "view/statistics.h"
#include "view/titles.h"

namespace {

// The counters the titles read, for the winner (W) and the loser (L).
struct SeatCounters {
    // Every counter defaults to zero except score, which is 5000. A case that leaves w or l empty
    // still has a nonzero score, and the cases that depend on score set it explicitly.
    int kills = 0, fours = 0, selfKills = 0, deaths = 0, explosions = 0, forcedDrops = 0,
        restored = 0, itemsUnused = 0, clears = 0, lives = 0, score = 5000, triples = 0;
};

struct TitleCase {
    const char* what;
    int lives;  // InitialLives
    // Match time in seconds, handed to WinnerTitle; the two king cases show that 70 still earns
    // the king title and 71 does not.
    double elapsed;
    SeatCounters w, l;
    std::string winnerTitle, loserTitle;
    // Only the president case sets seat 1, which shows that the title takes the name from the
    // winner's own seat.
    int winnerSeat = 0;
};

void Apply(match::Match& m, int seat, const SeatCounters& c) {
    match::TPlayer& p = m.Seats[seat];
    match::TLastScore& ls = m.LastScores[seat];
    p.Kills = c.kills;
    p.FourLineClears = c.fours;
    p.SelfKills = c.selfKills;
    ls.Deaths = c.deaths;
    ls.Explosions = c.explosions;
    ls.ForcedDrops = c.forcedDrops;
    ls.LivesRestored = c.restored;
    ls.ItemsUnused = c.itemsUnused;
    ls.Clears = c.clears;
    p.Lives = c.lives;
    p.Score = c.score;
    p.ThreeLineClears = c.triples;
}

struct ResultMatch {
    platform::RandomGenerator random;
    match::Match m{random};
    ResultMatch() {
        m.Seats[0].Name = "Alice";
        m.Seats[1].Name = "Bob";
    }
    // The loser is always the other seat. lives becomes InitialLives, which the one-life cases set
    // to 1 to change which titles hold.
    void Set(int winner, const SeatCounters& w, const SeatCounters& l, int lives = 3) {
        m.InitialLives = lives;
        m.WinnerSeat = winner;
        m.LoserSeat = 1 - winner;
        Apply(m, winner, w);
        Apply(m, 1 - winner, l);
    }
};

}  // namespace

TEST(Titles, FirstRowThatHoldsGivesTheTitle) {
    const std::vector<TitleCase> cases = {
        {"nothing happened", 3, 300, {}, {}, "テサロクルーキー", "テサロクルーキー"},
        {"king: fast, unhurt, kills, two fours", 2, 70,
         {.kills = 2, .fours = 2, .lives = 2}, {}, "テサロクキング", "もういやこんな人生"},
        {"a second too slow for the king, loser above CEO score", 2, 71,
         {.kills = 2, .fours = 2, .lives = 2}, {.score = 700}, "社長Alice", "もういやこんな人生"},
        {"president named after the winner in seat 1", 2, 100, {.kills = 1}, {.score = 800},
         "社長Bob", "もういやこんな人生", 1},
        {"one life: every loser gives up on life", 1, 500, {}, {.clears = 2, .score = 30000},
         "テサロクルーキー", "もういやこんな人生"},
        {"fast kill with one life", 1, 30, {.kills = 1}, {.clears = 1}, "新世紀覇王",
         "もういやこんな人生"},
        {"arsonist", 3, 300, {.explosions = 3}, {}, "放火魔", "テサロクルーキー"},
        {"hero comes before the titles of our choosing", 3, 300, {.forcedDrops = 10},
         {.selfKills = 2}, "英雄", "自暴自棄"},
        {"unhurt while the loser's skulls took two lives", 3, 300, {}, {.selfKills = 2},
         "奥義伝承者", "自暴自棄"},
        {"unhurt while the loser's skulls took one life", 3, 300, {}, {.selfKills = 1},
         "伝承候補", "自暴自棄"},
        {"hurt winner gets no heirloom", 3, 300, {.deaths = 1}, {.selfKills = 2},
         "テサロクルーキー", "自暴自棄"},
        {"more triples than fours", 3, 300, {.fours = 2, .triples = 3}, {}, "３ライン好き",
         "テサロクルーキー"},
        {"as many fours as triples", 3, 300, {.fours = 3, .triples = 3}, {}, "テサロクソムリエ",
         "テサロクルーキー"},
        {"loser finished two rounds", 3, 300, {}, {.clears = 2}, "テサロクルーキー",
         "わが人生に悔いなし"},
        {"loser made a triple, never a four", 3, 300, {}, {.triples = 1}, "テサロクルーキー",
         "見習いテサロク"},
        {"loser made one four", 3, 300, {}, {.fours = 1, .triples = 1}, "テサロクルーキー",
         "修行中"},
        {"winner hoarded items", 3, 300, {.itemsUnused = 4}, {}, "テトリス長者", "テト捨てすぎ"},
        {"winner died twice, loser's kills", 3, 300, {.deaths = 2}, {.kills = 1},
         "達人", "没落貴族"},
    };
    // A fresh ResultMatch for each case, so counters from one case never carry into the next.
    for (const TitleCase& c : cases) {
        ResultMatch r;
        r.Set(c.winnerSeat, c.w, c.l, c.lives);
        EXPECT_EQ(view::WinnerTitle(r.m, c.elapsed), c.winnerTitle) << c.what;
        EXPECT_EQ(view::LoserTitle(r.m), c.loserTitle) << c.what;
    }
}

TEST(Statistics, LinesFollowTheWinnersNumbers) {
    ResultMatch r;
    r.Set(1, {.kills = 2}, {});
    // 150 keystrokes over a PlayTime of 60 gives 150 / 60 = 2.50, the typing-speed line expected
    // below.
    r.m.LastScores[0].Keystrokes = 150;
    r.m.LastScores[0].PlayTime = 60;
    const auto lines = view::StatisticLines(r.m);
    // Winner in seat 1 with skull kills: that line joins the five that are always there.
    const std::vector<std::string> seat0 = {"どくろ殺し　0機", "打鍵速度　2.50打/s",
                                            "打鍵数　150打",   "強制落下　0撃",
                                            "Tetris　0回",     "Clear　0回"};
    EXPECT_EQ(lines[0], seat0);
    EXPECT_EQ(lines[1][0], "どくろ殺し　2機");
    // A seat that typed nothing (and never played a tick) types at 0.00 keys a second.
    EXPECT_EQ(lines[1][1], "打鍵速度　0.00打/s");
}

TEST(Statistics, ThreePairsThenBothTitlesFromFiveDraws) {
    ResultMatch r;
    r.Set(0, {}, {});
    r.random.RandSeed = 12345;
    platform::RandomGenerator expected;
    expected.RandSeed = 12345;
    // Five calls of Random(1) on a generator with the same seed predict where BuildStatistics must
    // leave the match's generator. This pins both how many numbers it draws and that it draws them
    // from the match's own generator.
    for (int i = 0; i < 5; ++i) expected.Random(1);

    const auto out = view::BuildStatistics(r.m, 300);
    ASSERT_EQ(out.size(), 8u);
    for (int i = 0; i < 3; ++i) {
        const auto label = [](const std::string& s) { return s.substr(0, s.find("　")); };
        EXPECT_EQ(label(out[2 * i]), label(out[2 * i + 1]));
        for (int j = 0; j < i; ++j) EXPECT_NE(out[2 * i], out[2 * j]) << "a line shown twice";
    }
    // With every counter zero and 300 seconds elapsed, both seats get the default title, as in the
    // first title case.
    EXPECT_EQ(out[6], "称号：　テサロクルーキー");
    EXPECT_EQ(out[7], "称号：　テサロクルーキー");
    EXPECT_EQ(r.random.RandSeed, expected.RandSeed);
}

TEST(ResultCard, PerfectOnlyForAWinnerWhoNeverLostALife) {
    ResultMatch r;
    r.Set(1, {}, {});
    // Unhurt on the winner's LastScores alone switches the card line between the "Perfect!" and
    // "Winner" prefixes.
    r.m.LastScores[1].Unhurt = 1;
    EXPECT_EQ(view::WinnerCardLine(r.m), "Perfect! Bob");
    r.m.LastScores[1].Unhurt = 0;
    EXPECT_EQ(view::WinnerCardLine(r.m), "Winner Bob");
}
