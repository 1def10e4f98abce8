/*
 * Tests the records screen's figures, the ranking table and the two screens that show them. Record
 * builds a PlayerRecord whose last entries hold the given matches, and Seats pairs two such
 * records with seat names so VSRecordCulc can be run for one page. Table and SortRanking check
 * that a reorder carries each player's figures and win-rate cells along with the name.
 * BuildRankingTable is fed record files written into a temporary folder. ScreenFixture drives the
 * game one key and one frame at a time and reads back pixels of the drawn screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform_temp_folder.h"
#include "records/player_record.h"
#include "records/ranking_table.h"
#include "records/record_file_name.h"
#include "records/vs_status.h"
#include "shell/main_menu.h"
#include "shell/ranking_screen.h"
#include "shell/records_screen.h"
#include "shell/scenes.h"

namespace {

using records::MatchEntry;
using records::PlayerRecord;

// One match as a player recorded it: margin is the lives margin, at the moment it was played, and
// fours the four-line clears.
struct Played {
    std::string opponent;
    bool won;
    int margin;
    double at;
    int32_t score;
    uint8_t fours = 0;
};

// A record whose newest entries are the matches given, oldest first.
PlayerRecord Record(const std::vector<Played>& matches, int32_t matchCount = -1) {
    // matchCount defaults to the number of matches given; a larger count models a player whose
    // older matches are no longer among the kept entries.
    PlayerRecord r;
    r.matchCount = matchCount >= 0 ? matchCount : static_cast<int32_t>(matches.size());
    // Entries fill the tail of the fixed array, so the earlier slots stay default-constructed;
    // callers pass at most EntryCount matches.
    size_t i = records::EntryCount - matches.size();
    for (const Played& m : matches) {
        MatchEntry& e = r.entries[i++];
        e.opponentName = m.opponent;
        e.won = m.won;
        e.livesMargin = static_cast<int8_t>(m.margin);
        e.playedAt = m.at;
        e.score = m.score;
        e.fourLineClears = m.fours;
        // A win counts 2 kills and no self-kill, and a loss 1 of each; the head-to-head test's 1.5
        // kills and 50 % self-kill rate rest on this.
        e.kills = m.won ? 2 : 1;
        e.selfKills = m.won ? 0 : 1;
    }
    return r;
}

// Two named seats with their records, which is all VSRecordCulc needs.
struct Seats {
    platform::RandomGenerator random;
    match::Match match{random};
    records::SeatRecords seatRecords;
    Seats(const std::string& a, const std::shared_ptr<PlayerRecord>& ra, const std::string& b,
          const std::shared_ptr<PlayerRecord>& rb)
        : seatRecords{ra, rb} {
        match.Seats[0].Name = a;
        match.Seats[1].Name = b;
    }
    // Computes the given page's figures into a fresh status on each call.
    records::VsStatus Culc(int page) {
        records::VsStatus status;
        records::VSRecordCulc(match, seatRecords, page, status);
        return status;
    }
};

// Only the moments 1 and 2 pair up: at 4 Ann met Cid and Bob met Dan, so that moment is skipped,
// and 3 and 5 have no partner. Over the pair, Ann's scores 1000 and 2001 average 1500.5, her fours
// 3 and 1 average 2, her kills 2 and 1 average 1.5, and her margins +2 and −1 sum to 1. Bob's
// scores 3 and 4 average 3.5 and his margins −2 and +1 sum to −1.
TEST(VSRecordCulc, HeadToHeadPairsEntriesOfTheSameMoment) {
    // Ann and Bob both recorded the matches at 1 and 2; Ann alone the one at 3, Bob alone the one
    // at 5; Ann's match at 4 was against Cid, though Bob has an entry of that moment too.
    auto ann = std::make_shared<PlayerRecord>(Record({{"Bob", true, 2, 1.0, 1000, 3},
                                                      {"Bob", false, -1, 2.0, 2001, 1},
                                                      {"Bob", true, 3, 3.0, 9999},
                                                      {"Cid", true, 1, 4.0, 9999}}));
    auto bob = std::make_shared<PlayerRecord>(Record({{"Ann", false, -2, 1.0, 3},
                                                      {"Ann", true, 1, 2.0, 4, 2},
                                                      {"Dan", false, -1, 4.0, 9999},
                                                      {"Ann", true, 2, 5.0, 9999}}));
    Seats seats("Ann", ann, "Bob", bob);
    const records::VsStatus s = seats.Culc(records::PageHeadToHead);
    EXPECT_EQ(s[0].matches, 2);
    EXPECT_EQ(s[1].matches, 2);
    EXPECT_FLOAT_EQ(s[0].winRate, 50);
    EXPECT_FLOAT_EQ(s[0].livesLeft, 1.0f);  // only the won match's 2 lives, over both
    EXPECT_FLOAT_EQ(s[0].fourLineClears, 2.0f);
    EXPECT_EQ(s[0].score, 1500);  // 1500.5: halves go to the even neighbour
    EXPECT_EQ(s[1].score, 4);     // 3.5
    EXPECT_EQ(s[0].totalLives, 1);
    EXPECT_EQ(s[1].totalLives, -1);
    EXPECT_FLOAT_EQ(s[0].kills, 1.5f);
    EXPECT_FLOAT_EQ(s[0].selfKillRate, 50);
    EXPECT_FLOAT_EQ(s[1].fourLineClears, 1.0f);
}

// Ann keeps three entries but counts 250 matches. On the individual page the match count comes
// from that total, while the other figures come from the kept entries: 2 wins of 3 give 66.67 %,
// the won margins 3 and 1 over 3 entries give 4/3, the scores 100, 200 and 301 average 200.33, and
// the margins 3 + 1 − 2 give 2.
TEST(VSRecordCulc, PlayersWhoNeverMetShowZerosHeadToHeadAndTheirOwnFiguresAlone) {
    auto ann = std::make_shared<PlayerRecord>(Record(
        {{"Cid", true, 3, 1.0, 100}, {"Cid", true, 1, 2.0, 200}, {"Dan", false, -2, 3.0, 301}},
        250));
    auto bob = std::make_shared<PlayerRecord>();  // no match recorded at all
    Seats seats("Ann", ann, "Bob", bob);

    const records::VsStatus h = seats.Culc(records::PageHeadToHead);
    // With no shared moment, every head-to-head field stays at its default.
    EXPECT_EQ(h[0], records::SeatFigures{});
    EXPECT_EQ(h[1], records::SeatFigures{});

    const records::VsStatus i = seats.Culc(records::PageIndividual);
    EXPECT_EQ(i[0].matches, 250);  // every match ever, not the hundred kept
    EXPECT_NEAR(i[0].winRate, 66.6667f, 1e-3);
    EXPECT_FLOAT_EQ(i[0].livesLeft, 4.0f / 3);
    EXPECT_EQ(i[0].score, 200);
    EXPECT_EQ(i[0].totalLives, 2);
    EXPECT_EQ(i[1], records::SeatFigures{});

    // The other way round, seat 0 without matches still leaves seat 1 its figures.
    Seats swapped("Bob", bob, "Ann", ann);
    // Seat 1 gets exactly Ann's figures from seat 0, so the seat index does not change the
    // computation.
    const records::VsStatus j = swapped.Culc(records::PageIndividual);
    EXPECT_EQ(j[0], records::SeatFigures{});
    EXPECT_EQ(j[1], i[0]);
}

// Names with their win rates, in roster order; winVs[p][q] = 10 × p + q marks where each cell
// came from.
records::RankingTable Table(const std::vector<std::pair<std::string, float>>& players) {
    // Setting matches to p records each player's roster index, so after sorting it shows where a
    // row came from; the diagonal cells are left untouched.
    records::RankingTable t;
    for (size_t p = 0; p < players.size(); ++p) {
        t.positions[p].name = players[p].first;
        t.positions[p].winRate = players[p].second;
        t.positions[p].matches = static_cast<int32_t>(p);
        for (size_t q = 0; q < players.size(); ++q)
            if (p != q) t.winVs[p][q] = static_cast<uint8_t>(10 * p + q);
    }
    return t;
}

// Sorting by win rate, highest first, keeps B before C because equal rates keep roster order. Each
// cell moves with both its row player and its column player. The new [0][2] is B against A, the
// old [1][0], which is 10. The new [1][2] is C against A, the old [2][0], which is 20. The new
// [2][0] is A against B, the old [0][1], which is 1. The new [0][1] is B against C, the old
// [1][2], which is 12.
TEST(Ranking, EqualRatesNeverSwapSoFiftySixtySixtyEndsSecondThirdFirst) {
    records::RankingTable t = Table({{"A", 50}, {"B", 60}, {"C", 60}});
    records::SortRanking(t);
    EXPECT_EQ(t.positions[0].name, "B");
    EXPECT_EQ(t.positions[1].name, "C");
    EXPECT_EQ(t.positions[2].name, "A");
    EXPECT_EQ(t.positions[2].matches, 0);  // the figures travel with the name
    // Rows and columns follow: B against A, C against A, A against B.
    EXPECT_EQ(t.winVs[0][2], 10);
    EXPECT_EQ(t.winVs[1][2], 20);
    EXPECT_EQ(t.winVs[2][0], 1);
    EXPECT_EQ(t.winVs[0][1], 12);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(t.winVs[p][p], records::NoMatch);
    // Slots beyond the three players stay unnamed.
    EXPECT_TRUE(t.positions[3].name.empty());
}

// Every slot gets a distinct rate, so the order must fall strictly. Each name's letter gives back
// its original index, from which its matches and every cell, 10 × from + to, can be checked.
TEST(Ranking, FullTableEndsBestFirstWithEveryCellBesideItsPlayers) {
    std::vector<std::pair<std::string, float>> players;
    for (int i = 0; i < records::RosterSlots; ++i)
        players.push_back({std::string(1, static_cast<char>('a' + i)),
                           static_cast<float>((i * 7) % 16 * 5)});  // distinct, scrambled
    records::RankingTable t = Table(players);
    records::SortRanking(t);
    for (int p = 0; p + 1 < records::RosterSlots; ++p)
        EXPECT_GT(t.positions[p].winRate, t.positions[p + 1].winRate);
    for (int p = 0; p < records::RosterSlots; ++p) {
        const int from = t.positions[p].name[0] - 'a';
        EXPECT_EQ(t.positions[p].matches, from);
        for (int q = 0; q < records::RosterSlots; ++q) {
            const int to = t.positions[q].name[0] - 'a';
            EXPECT_EQ(t.winVs[p][q], p == q ? records::NoMatch : 10 * from + to) << p << "," << q;
        }
    }
}

// Saves the record under the file path derived from the folder and the name.
void WriteRecord(const std::string& folder, const std::string& name, const PlayerRecord& r) {
    platform::WriteWholeFile(records::RecordFilePath(folder, name),
                             records::WriteRecordFile(r, false));
}

TEST(Ranking, BuiltFromTheRecordFilesWithSeatZeroGivenBack) {
    TempFolder folder;
    std::vector<Played> ann;
    for (int i = 0; i < 8; ++i) ann.push_back({"Bob", i == 0, i == 0 ? 1 : -1, 1.0 + i, 10});
    for (int i = 0; i < 8; ++i) ann.push_back({"Cid", i < 3, i < 3 ? 2 : -2, 20.0 + i, 10});
    WriteRecord(folder.Path(), "Ann", Record(ann));
    WriteRecord(folder.Path(), "Bob", Record({{"Ann", true, 1, 1.0, 10}}));
    records::PlayerRoster roster{"Ann", "Bob", "Cid"};  // Cid has no file

    platform::RandomGenerator random;
    match::Match match{random};
    records::SeatRecords seatRecords;
    match.Seats[0].Name = "Seated";
    const records::RankingTable t =
        records::BuildRankingTable(folder.Path(), roster, match, seatRecords);
    // Building the table reads a file for each roster name but leaves seat 0's name and record as
    // they were.
    EXPECT_EQ(match.Seats[0].Name, "Seated");
    EXPECT_FALSE(seatRecords[0]);

    ASSERT_EQ(t.positions[0].name, "Bob");  // 100 %
    EXPECT_EQ(t.positions[1].name, "Ann");  // 25 %
    EXPECT_EQ(t.positions[2].name, "Cid");  // 0 %, no matches
    EXPECT_FLOAT_EQ(t.positions[1].winRate, 25);
    EXPECT_EQ(t.positions[1].matches, 16);
    EXPECT_EQ(t.positions[1].totalLives, 1 - 7 + 6 - 10);
    EXPECT_EQ(t.winVs[1][0], 12);  // 1 of 8 is 12.5: halves to even
    EXPECT_EQ(t.winVs[1][2], 38);  // 3 of 8 is 37.5
    EXPECT_EQ(t.winVs[0][1], 100);
    EXPECT_EQ(t.winVs[0][2], records::NoMatch);  // Bob never met Cid
    EXPECT_EQ(t.winVs[2][1], records::NoMatch);
}

struct ScreenFixture : GameFixture {
    // The roster is loaded from the empty temporary folder, so it holds the names LoadRoster gives
    // when no files exist.
    ScreenFixture() {
        game.DataFolder = folder.Path();
        game.Roster = records::LoadRoster(folder.Path());
    }
    // Sends one key and runs one frame so the game takes it.
    void Key(uint16_t key) {
        window.FormKeyDown(key);
        Frames(1);
    }
    // A pixel of each tab's rectangle that no tab name reaches.
    uint16_t TabPixel(int tab) { return game.Back().Pixel(tab == 0 ? 87 : 407, 427); }
    TempFolder folder;
};

// Seat 0 has no name, so opening the screen names it NoNAME1. The selected tab is drawn in the
// menu's pulse colour and the other tab black. Right and Left switch pages, other keys are
// ignored, and Escape returns to the menu with Records under the cursor. On leaving, the computed
// status and both seat records are released, and no file is created.
TEST(RecordsScreen, NamelessSeatsBecomeNoNameAndThePagesTurnAndLeave) {
    ScreenFixture f;
    f.game.match.Seats[1].Name = "Bob";
    shell::OpenMainMenu(f.game, shell::ItemRecords, false);
    f.Key(platform::VK_RETURN);
    ASSERT_EQ(f.game.Scene, shell::SceneRecords);
    EXPECT_EQ(f.game.match.Seats[0].Name, "NoNAME1");
    EXPECT_EQ(f.game.recordsPage, records::PageHeadToHead);
    // A few frames let the screen draw its tabs before their pixels are read.
    f.Frames(3);
    EXPECT_EQ(f.TabPixel(0), platform::ColorMatch(static_cast<uint32_t>(f.game.MenuScreen.Pulse)));
    EXPECT_EQ(f.TabPixel(1), 0);

    f.Key(platform::VK_RIGHT);
    EXPECT_EQ(f.game.recordsPage, records::PageIndividual);
    EXPECT_EQ(f.TabPixel(0), 0);
    f.Key(platform::VK_LEFT);
    EXPECT_EQ(f.game.recordsPage, records::PageHeadToHead);
    f.Key('A');  // other keys do nothing
    EXPECT_EQ(f.game.Scene, shell::SceneRecords);

    f.Key(platform::VK_ESCAPE);
    EXPECT_EQ(f.game.Scene, shell::SceneMainMenu);
    EXPECT_EQ(f.game.MenuScreen.Cursor[0], shell::ItemRecords);
    EXPECT_FALSE(f.game.vsStatus);
    EXPECT_FALSE(f.game.seatRecords[0]);
    EXPECT_FALSE(f.game.seatRecords[1]);
    EXPECT_TRUE(platform::ListFolder(f.folder.Path()).empty()) << "the screen writes no file";
}

// Both seats share one name, so Enter on Records is refused and the menu item stays unconfirmed.
TEST(RecordsScreen, TwoSeatsOfOneNameStayInTheMenu) {
    ScreenFixture f;
    f.game.match.Seats[0].Name = f.game.match.Seats[1].Name = "Ann";
    shell::OpenMainMenu(f.game, shell::ItemRecords, false);
    f.Key(platform::VK_RETURN);
    EXPECT_EQ(f.game.Scene, shell::SceneMainMenu);
    EXPECT_FALSE(f.game.MenuScreen.Confirmed[0]);
}

// With no record files every rate is 0 %, so the ranking keeps roster order with GUEST first. Left
// turns from the list to the table, whose tab is then the lit one, and Space returns to the menu
// and drops the ranking.
TEST(RankingScreen, OpensOnTheListTurnsToTheTableAndLeavesSeatZeroAsItWas) {
    ScreenFixture f;
    f.game.match.Seats[0].Name = "Ann";
    shell::OpenMainMenu(f.game, shell::ItemRanking, false);
    f.Key(platform::VK_RETURN);
    ASSERT_EQ(f.game.Scene, shell::SceneRanking);
    ASSERT_TRUE(f.game.Ranking);
    EXPECT_EQ(f.game.Ranking->positions[0].name, "GUEST");  // all at 0 %: roster order stays
    EXPECT_EQ(f.game.match.Seats[0].Name, "Ann");
    EXPECT_EQ(f.game.rankingPage, shell::RankingPage::List);
    f.Key(platform::VK_LEFT);
    EXPECT_EQ(f.game.rankingPage, shell::RankingPage::Table);
    f.Frames(2);
    EXPECT_EQ(f.TabPixel(0), 0);
    EXPECT_NE(f.TabPixel(1), 0);
    f.Key(platform::VK_SPACE);
    EXPECT_EQ(f.game.Scene, shell::SceneMainMenu);
    EXPECT_EQ(f.game.MenuScreen.Cursor[0], shell::ItemRanking);
    EXPECT_FALSE(f.game.Ranking);
}

// The widest legal name on the win-rate table: its row name stays in its column and its head
// ends above the first row.
TEST(RankingScreen, TheWidestNameStaysInItsRowAndAboveTheTable) {
    ScreenFixture f;
    f.game.Roster[3] = "WWWWWWWWWW";
    shell::OpenMainMenu(f.game, shell::ItemRanking, false);
    f.Key(platform::VK_RETURN);
    // Right turns to the table just as Left does in the test above.
    f.Key(platform::VK_RIGHT);
    ASSERT_EQ(f.game.rankingPage, shell::RankingPage::Table);
    ASSERT_EQ(f.game.Ranking->positions[3].name, "WWWWWWWWWW");  // nobody played: roster order
    // A pixel counts as ink when it differs from the bare background.
    const auto ink = [&](int x, int y) {
        return f.game.Back().Pixel(x, y) != f.game.screen.screenBackground.Pixel(x, y);
    };
    const auto inked = [&](int left, int right, int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += ink(x, y);
        return n;
    };
    // Rows start at y 67 and step by 22, and the column heads start at x 140 and step by 25, so
    // slot 3's row begins at y 133 and its head column at x 215.
    const int row = 67 + 22 * 3, head = 140 + 25 * 3;
    // The name inks its column between x 30 and 130 but nothing to its left or in the 10 pixels
    // before the table's first column.
    EXPECT_GT(inked(30, 130, row, row + 20), 20);
    EXPECT_EQ(inked(0, 30, row, row + 20) + inked(130, 140, row, row + 20), 0);
    // The head's ink ends above y 64, leaving the three pixel rows above the first table row
    // clear.
    EXPECT_GT(inked(head, head + 25, 0, 64), 20);
    EXPECT_EQ(inked(head, head + 25, 64, 67), 0);
}

}  // namespace
