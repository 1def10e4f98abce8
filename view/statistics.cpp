/*
 * Builds the result screen's lines for both seats. StatisticLines turns the row table into two
 * lists kept in step, dropping optional rows where the winner scored zero. BuildStatistics draws
 * three distinct rows from them, then adds each seat's title. Each BuildStatistics call makes five
 * draws from match.Random: three for rows, then one per title.
 */
#include "view/statistics.h"

#include <array>
#include <cstdio>

#include "view/titles.h"

namespace view {

namespace {

struct StatisticRow {
    const char* label;
    const char* unit;
    bool always;  // otherwise shown only when the winner's number is above 0
};

// The order matters: the random picks index into these lists.
constexpr std::array<StatisticRow, 9> Rows{{
    {"自殺　", "機", false},
    {"どくろ殺し　", "機", false},
    {"増殖　", "機", false},
    {"打鍵速度　", "打/s", true},
    {"爆発　", "回", false},
    {"打鍵数　", "打", true},
    {"強制落下　", "撃", true},
    {"Tetris　", "回", true},
    {"Clear　", "回", true},
}};

// Row i's number for a seat, as written on the screen.
std::string Number(const match::Match& match, int seat, size_t row) {
    const match::TPlayer& p = match.Seats[seat];
    const match::TLastScore& ls = match.LastScores[seat];
    switch (row) {
        case 0: return std::to_string(p.SelfKills);
        case 1: return std::to_string(p.Kills);
        case 2: return std::to_string(p.LivesGained);
        case 3: {
            // A seat that never played a tick types at 0.00 keys a second.
            const double speed = ls.PlayTime == 0 ? 0.0 : double(ls.Keystrokes / ls.PlayTime);
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", speed);
            return text;
        }
        case 4: return std::to_string(ls.Explosions);
        case 5: return std::to_string(ls.Keystrokes);
        case 6: return std::to_string(ls.ForcedDrops);
        case 7: return std::to_string(p.FourLineClears);
        default: return std::to_string(ls.Clears);
    }
}

// Only rows 0, 1, 2 and 4 reach a real test here, since every other row is marked always and never
// asks; the default covers them.
bool WinnerHasSome(const match::Match& match, int winner, size_t row) {
    const match::TPlayer& p = match.Seats[winner];
    switch (row) {
        case 0: return p.SelfKills > 0;
        case 1: return p.Kills > 0;
        case 2: return p.LivesGained > 0;
        case 4: return match.LastScores[winner].Explosions > 0;
        default: return true;
    }
}

}  // namespace

std::array<std::vector<std::string>, 2> StatisticLines(const match::Match& match) {
    const int winner = match.WinnerSeat == 1 ? 1 : 0;
    std::array<std::vector<std::string>, 2> lists;
    for (size_t row = 0; row < Rows.size(); ++row) {
        // Both seats get a line for the same rows, so index j names the same statistic in both
        // lists.
        if (!Rows[row].always && !WinnerHasSome(match, winner, row)) continue;
        for (int seat = 0; seat < 2; ++seat)
            lists[seat].push_back(Rows[row].label + Number(match, seat, row) + Rows[row].unit);
    }
    return lists;
}

std::vector<std::string> BuildStatistics(match::Match& match, double elapsedSeconds) {
    const int winner = match.WinnerSeat == 1 ? 1 : 0;
    std::array<std::vector<std::string>, 2> lists = StatisticLines(match);

    std::vector<std::string> out;
    // Rows 3, 5, 6, 7 and 8 are always kept, so each list holds at least five lines and three
    // picks cannot exhaust it.
    for (int pick = 0; pick < 3; ++pick) {
        const auto j = static_cast<size_t>(
            match.Random.Random(static_cast<int32_t>(lists[winner].size())));
        out.push_back(lists[0][j]);
        out.push_back(lists[1][j]);
        // Erasing from both lists keeps them in step and keeps the three statistics distinct. With
        // 7 lines, the picks come from 7, then 6, then 5.
        for (auto& list : lists) list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
    }

    for (auto& list : lists) list.clear();
    lists[winner].push_back(WinnerTitle(match, elapsedSeconds));
    lists[1 - winner].push_back(LoserTitle(match));
    // Each list holds just the one title, but the pick is still drawn from the shared generator.
    for (int seat = 0; seat < 2; ++seat) {
        const auto j = static_cast<size_t>(
            match.Random.Random(static_cast<int32_t>(lists[seat].size())));
        out.push_back("称号：　" + lists[seat][j]);
    }
    return out;
}

}  // namespace view
