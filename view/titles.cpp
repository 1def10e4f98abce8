#include "view/titles.h"

#include <array>

namespace view {

namespace {

// One seat's counters under the short names the tables use.
struct SeatFacts {
    int S;   // skull kills
    int T;   // four-line clears
    int U;   // self-kills
    int D;   // deaths
    int E;   // explosions
    int F;   // forced drops
    int R;   // lives restored from below zero
    int TT;  // item charges left unused
    int C;   // rounds completed
    int lives, score;
    int TR;  // three-line clears of the last life
};

struct Facts {
    int N;  // starting lives of the match
    double elapsed;
    SeatFacts W, L;
};

SeatFacts SeatFactsOf(const match::Match& match, int seat) {
    const match::TPlayer& p = match.Seats[seat];
    const match::TLastScore& ls = match.LastScores[seat];
    return {p.Kills,         p.FourLineClears, p.SelfKills,   ls.Deaths, ls.Explosions,
            ls.ForcedDrops,  ls.LivesRestored, ls.ItemsUnused, ls.Clears, p.Lives,
            p.Score,         p.ThreeLineClears};
}

Facts FactsOf(const match::Match& match, double elapsed) {
    const int w = match.WinnerSeat == 1 ? 1 : 0;
    return {match.InitialLives, elapsed, SeatFactsOf(match, w), SeatFactsOf(match, 1 - w)};
}

struct TitleRow {
    const char* title;
    bool (*holds)(const Facts&);
};

// "社長" carries the winner's name and is built where it is chosen.
constexpr const char* President = "社長";

// Rows marked "ours" carry conditions of our own choosing:
// - "奥義伝承者" / "伝承候補": won without losing a life while the loser's own skull rows took
//   at least two lives / one life from the loser (the winner's own skull kills already earn a
//   title further up, so these reward a flawless game the loser wrecked on skulls).
// - "３ライン好き": at least three three-line clears in the last life, more than four-line clears.
// - "わが人生に悔いなし": the loser completed at least two rounds of 25 lines.
// - "見習いテサロク": the loser made a three-line clear but no four-line clear.
const std::array<TitleRow, 28> WinnerTable{{
    {"テサロクキング",
     [](const Facts& f) {
         return f.W.S >= f.N && f.L.C == 0 && f.W.lives >= f.N && f.W.D == 0 && f.W.T >= 2 &&
                ((f.N == 1 && f.elapsed <= 50) || (f.N == 2 && f.elapsed <= 70) ||
                 (f.N == 3 && f.elapsed <= 90));
     }},
    {"新世紀覇王",
     [](const Facts& f) {
         return f.W.S > 0 && ((f.N == 1 && f.elapsed <= 30) || (f.N == 2 && f.elapsed <= 60) ||
                              (f.N == 3 && f.elapsed <= 90));
     }},
    {"CEO",
     [](const Facts& f) {
         return f.W.S > 0 && f.L.C == 0 &&
                ((f.N == 3 && f.L.score <= 800) || (f.N == 2 && f.L.score <= 600) ||
                 (f.N == 1 && f.L.score <= 500));
     }},
    {President,
     [](const Facts& f) {
         return f.W.S > 0 && f.L.C == 0 &&
                ((f.N == 2 && f.L.score <= 800) || (f.N == 1 && f.L.score <= 600));
     }},
    {"放火魔", [](const Facts& f) { return f.W.E >= 3; }},
    {"花火職人", [](const Facts& f) { return f.W.E >= 2; }},
    {"テサロク大統領", [](const Facts& f) { return f.W.S > f.N; }},
    {"テサロク将軍", [](const Facts& f) { return f.W.S == f.N; }},
    {"テサロク貴族", [](const Facts& f) { return f.W.S > 0; }},
    {"落としすぎ博士", [](const Facts& f) { return f.W.F > 4 * f.N && f.W.T <= f.N; }},
    {"英雄", [](const Facts& f) { return f.W.F > 3 * f.N && f.W.T <= f.N; }},
    {"奥義伝承者", [](const Facts& f) { return f.W.D == 0 && f.L.U >= 2; }},           // ours
    {"伝承候補", [](const Facts& f) { return f.W.D == 0 && f.L.U >= 1; }},             // ours
    {"３ライン好き", [](const Facts& f) { return f.W.TR >= 3 && f.W.TR > f.W.T; }},  // ours
    {"テトリス大富豪", [](const Facts& f) { return f.W.TT >= 5; }},
    {"テトリス長者", [](const Facts& f) { return f.W.TT >= 4; }},
    {"殺人マスィーン", [](const Facts& f) { return f.W.D + f.L.S >= 4; }},
    {"達人", [](const Facts& f) { return f.W.D + f.L.S >= 3; }},
    {"デビルマン", [](const Facts& f) { return f.W.R >= 3; }},
    {"大吉", [](const Facts& f) { return f.W.R >= 2; }},
    {"海の上のテサロクト", [](const Facts& f) { return f.W.T >= 6; }},
    {"至高のテサロクト", [](const Facts& f) { return f.W.T >= 5; }},
    {"テサロクマニア", [](const Facts& f) { return f.W.T >= 4; }},
    {"テサロクソムリエ", [](const Facts& f) { return f.W.T >= 3; }},
    {"テサロク職人", [](const Facts& f) { return f.W.T >= 2; }},
    {"テサロク通", [](const Facts& f) { return f.W.T > 0; }},
    {"テサロク通きどり", [](const Facts& f) { return f.W.T == 0 && f.W.D >= f.N; }},
    {"テサロクルーキー", [](const Facts&) { return true; }},
}};

const std::array<TitleRow, 22> LoserTable{{
    {"もういやこんな人生", [](const Facts& f) { return f.W.S >= f.N - 1; }},
    {"自暴自棄", [](const Facts& f) { return f.L.U > 0; }},
    {"わが人生に悔いなし", [](const Facts& f) { return f.L.C >= 2; }},  // ours
    {"鬼畜人ヤプー", [](const Facts& f) { return f.L.R > 2; }},
    {"ゾンビ", [](const Facts& f) { return f.L.R >= 2; }},
    {"名誉公家", [](const Facts& f) { return f.L.score >= 20000; }},
    {"お武家様", [](const Facts& f) { return f.L.score >= 12000; }},
    {"名誉市民", [](const Facts& f) { return f.L.score >= 8000; }},
    {"トリプルテロ", [](const Facts& f) { return f.L.TR > 4 * f.N && f.L.T == 0; }},
    {"トリプル教祖", [](const Facts& f) { return f.L.TR > 3 * f.N && f.L.T == 0; }},
    {"疲れがたまっています", [](const Facts& f) { return f.L.TR > 3 * f.N && f.L.T <= 1; }},
    {"敗軍の将", [](const Facts& f) { return f.L.S > 1; }},
    {"没落貴族", [](const Facts& f) { return f.L.S > 0; }},
    {"テト捨てすぎ", [](const Facts& f) { return f.W.TT >= 4; }},
    {"普通の人", [](const Facts& f) { return f.W.D > 2; }},
    {"カモネギ", [](const Facts& f) { return f.W.D > 1; }},
    {"村一番", [](const Facts& f) { return f.W.D > 0; }},
    {"達人", [](const Facts& f) { return f.L.T >= 4; }},
    {"新米テサロクト", [](const Facts& f) { return f.L.T >= 2; }},
    {"修行中", [](const Facts& f) { return f.L.T >= 1; }},
    {"見習いテサロク", [](const Facts& f) { return f.L.TR > 0; }},  // ours
    {"テサロクルーキー", [](const Facts&) { return true; }},
}};

template <size_t Size>
const char* FirstThatHolds(const std::array<TitleRow, Size>& table, const Facts& facts) {
    for (const TitleRow& row : table)
        if (row.holds(facts)) return row.title;
    return table.back().title;
}

}  // namespace

std::string WinnerTitle(const match::Match& match, double elapsedSeconds) {
    const char* title = FirstThatHolds(WinnerTable, FactsOf(match, elapsedSeconds));
    std::string result = title;
    if (title == President) result += match.Seats[match.WinnerSeat == 1 ? 1 : 0].Name;
    return result;
}

std::string LoserTitle(const match::Match& match) {
    return FirstThatHolds(LoserTable, FactsOf(match, 0));
}

}  // namespace view
