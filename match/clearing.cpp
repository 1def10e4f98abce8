#include "match/clearing.h"

#include <algorithm>
#include <string>

#include "match/flow.h"
#include "match/motion.h"
#include "match/penalties.h"
#include "match/pieces.h"

namespace match {

namespace {

constexpr long double TickMs = 50.0L / 3;
constexpr long double BlastStepMs = 200;
constexpr long double AfterGlowStepMs = 140.0L / 3;
constexpr uint8_t FirstAfterGlowPattern = 35, LastAfterGlowPattern = 39;

const std::vector<PieceCell>& CurrentCells(const TPlayer& p) {
    static const std::vector<PieceCell> none;
    return p.PieceCells ? p.PieceCells->rotations[p.PieceRot & 3] : none;
}

int32_t MarkTimerDraw(Match& match) {
    return 10000 + 10000 * match.Random.Random(6);
}

// Looks for an unmarked row with up to 11 draws of first + random(span); only a row found by one
// of the first ten draws is marked. Returns whether a row was marked.
bool MarkOneRow(Match& match, int seat, int first, int span) {
    TPlayer& p = match.Seats[seat];
    for (int draw = 1; draw <= 11; ++draw) {
        int row = first + match.Random.Random(span);
        if (p.RowMarks[row]) continue;
        if (draw > 10) return false;
        p.RowMarks[row] = 1;
        return true;
    }
    return false;
}

void GainLife(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    // With the bugs option a seat cannot grow while its opponent is dying.
    if ((match.OptionFlags & OptionBugs) && match.Seats[OpponentOf(seat)].State == Dying) return;
    p.LifeGained = true;
    p.LivesGained += 1;
    StartLivesBlink(match, seat);
    p.Lives += 1;
    match.DrawInfo.seat[seat].lives = 1;
}

// The ring search for the next cell to blow up, anew from distance 1 at every step. Ring i holds
// the 4i cells at distance |dx| + |dy| = i; the position number p picks one, starting at a random
// place and stepping backwards round the ring.
bool FindBlastTarget(Match& match, int seat, int& column, int& row) {
    TPlayer& p = match.Seats[seat];
    int ring = 1, count = 0, pos = match.Random.Random(5);
    for (;;) {
        count += 1;
        if (count > 4 * ring + 1) {
            count = 1;
            ring += 1;
            // The next ring's starting place is drawn before the distance limit ends the search.
            pos = match.Random.Random(4 * ring + 1);
            if (ring > 23) return false;
        }
        pos = pos <= 1 ? 4 * ring : pos - 1;
        int dx = pos / 2 - ring;
        int dyAbs = ring - (dx < 0 ? -dx : dx);
        int dy = (pos & 1) ? dyAbs : -dyAbs;
        int c = p.BlastCentreX + dx, r = p.BlastCentreY + dy;
        if (c < 1 || c > p.WellWidth || r < 1 || r > 23) continue;
        if (p.Blasted[c][r] || p.Solid[c][r] == 0) continue;
        column = c;
        row = r;
        return true;
    }
}

// Whether the falling piece has a cell in well column c, in its current rotation.
bool PieceHoldsColumn(const TPlayer& p, int c) {
    const int dx = c - p.PieceX;
    if (dx < 0 || dx > 3 || !p.PieceCells) return false;
    for (int dy = 0; dy < 4; ++dy)
        if (p.PieceSolid[p.PieceRot & 3][dx][dy] != 0) return true;
    return false;
}

void StartAfterGlow(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    match.Events->PlaySound("explosion2");
    p.BlastPhase = 1;
    p.BlastBudget = 20;
    match.DrawInfo.overlayPattern[seat] = FirstAfterGlowPattern;
    match.DrawInfo.seat[seat].explosionOverlay = 1;
}

}  // namespace

bool TestRows(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    int found = 0;
    while (found < 5 && p.ClearedRows[found] >= 0) ++found;
    for (const PieceCell& cell : CurrentCells(p)) {
        int r = p.PieceY + cell.dy;
        if (r < 1 || r > 23) continue;
        p.RowFill[r] += 1;
        if (p.RowFill[r] == p.WellWidth && found < 5) p.ClearedRows[found++] = r;
    }
    std::sort(p.ClearedRows.begin(), p.ClearedRows.begin() + 4, std::greater<int32_t>());
    int rows = 0;
    for (int i = 0; i < 4; ++i) rows += p.ClearedRows[i] >= 0;
    if (rows == 0) return false;
    if (rows == 4) {
        p.Items += 1;
        p.FourLineClears += 1;
    } else if (rows == 3) {
        p.ThreeLineClears += 1;
    }
    match.DrawInfo.seat[seat].lineCounters = 1;
    p.VanishTimer = VanishPause(rows);
    return true;
}

long double VanishPause(int rows) {
    return rows == 4 ? 150.0L : rows == 3 ? 400.0L / 3 : 250.0L / 3;
}

// Everything that follows a lock that filled rows, in the order replays depend on. The steps that
// reach the opponent (kills, passing penalties and the clear's attack) go through match.Other,
// apart from the seat's own clearing.
void ProcessClear(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    Opponent& other = *match.Other;
    const int rows = RemoveRows(match, seat);
    PlayClearVoice(match, rows);
    // The other machine hears of a life only when one was gained: above its starting lives under
    // the extended rules the clear attacks instead.
    const bool lifeGained = IsExtraLifeClear(p, rows) && RewardExtraLifeClear(match, seat);
    other.BeginClear(match, seat, rows, lifeGained);
    if (rows == 4) other.HandOverDropPenalty(match, seat);
    const SkullRowCount skulls = CountSkullRows(p, rows);
    other.Kill(match, seat, skulls);
    TakeSelfKills(match, seat, skulls.selfKills);
    if (const int marked = CountMarkedRows(p); marked > 0) {
        StartReturns(match, seat, marked);
        other.PassArmed(match, seat);
    }
    AddScore(match, seat, rows, 0);
    other.AttackWithClear(match, seat, rows);
    DetonateCollapsedBombs(match, seat);
    RefreshRowData(match, seat);
}

// Finishing the round without item charges puts the seat itself under the drop penalty.
bool PunishRoundWithoutItems(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    if (p.LinesLeft > 0) return false;
    if (p.Items == 0) p.Ochi->Activate(seat, 1);
    return true;
}

void PlayClearVoice(Match& match, int rows) {
    // "vanish4" for one row … "vanish1" for four.
    if ((match.OptionFlags & OptionSound) && rows >= 1 && rows <= 4)
        match.Events->PlaySound("vanish" + std::to_string(5 - rows));
}

bool IsExtraLifeClear(const TPlayer& p, int rows) {
    return rows == 4 && p.PieceKind == 7;
}

// The bomb bar's four-row clear earns a life; under the extended rules a seat already above its
// starting lives attacks instead. True when the life was gained.
bool RewardExtraLifeClear(Match& match, int seat) {
    if (match.Seats[seat].Lives > match.InitialLives && (match.OptionFlags & OptionExtendedRules)) {
        const int attacks = 1 + match.Random.Random(10);
        for (int i = 0; i < attacks; ++i) RandomWeakAttack(match, OpponentOf(seat));
        return false;
    }
    GainLife(match, seat);
    match.Events->PlaySound("oneup");
    return true;
}

// A removed row with an odd number of skulls costs a life: the opponent's when the row was
// marked, the clearer's own otherwise. Pairs of skulls cancel. RowSkulls still holds the counts
// from before the removal.
SkullRowCount CountSkullRows(const TPlayer& p, int rows) {
    SkullRowCount count;
    for (int i = 0; i < 4; ++i) {
        const int row = p.ClearedRows[i];
        if (row < 1 || row > 23 || (p.RowSkulls[row] & 1) == 0) continue;
        if (p.RowMarks[row])
            count.kills += 1;
        else if (!(p.PieceKind == 7 && rows == 4))
            // The bomb bar's four-row clear is the one clear that never costs its own seat.
            count.selfKills += 1;
    }
    return count;
}

void KillOpponent(Match& match, int seat, int kills) {
    TPlayer& p = match.Seats[seat];
    const int other = OpponentOf(seat);
    TPlayer& o = match.Seats[other];
    match.KillCount = 0;
    for (int i = 0; i < kills; ++i) {
        StartLivesBlink(match, other);
        p.Kills += 1;
        o.Lives -= 1;
        match.LastScores[other].Unhurt = 0;
        match.DrawInfo.seat[other].lives = 1;
        if (o.State == Dying && o.Lives == 0) match.GameSetRequest[other] = 1;
        match.Events->PlaySound("kill");
        if ((match.OptionFlags & OptionBugs) && o.State == Dying) {
            // Deliberate: two kills on a dying opponent in one clear hang the game when the
            // bugs option is chosen.
            match.KillCount += 1;
            if (match.KillCount >= 2) match.FreezeCountdown = 2;
        }
    }
}

void TakeSelfKills(Match& match, int seat, int selfKills) {
    TPlayer& p = match.Seats[seat];
    for (int i = 0; i < selfKills; ++i) {
        StartLivesBlink(match, seat);
        p.Lives -= 1;
        p.SelfKillsThisLife += 1;
        match.LastScores[seat].Unhurt = 0;
        match.DrawInfo.seat[seat].lives = 1;
    }
}

int CountMarkedRows(const TPlayer& p) {
    int marked = 0;
    for (int i = 0; i < 4; ++i) {
        const int row = p.ClearedRows[i];
        if (row >= 0 && row <= 23 && p.RowMarks[row]) ++marked;
    }
    return marked;
}

// Clearing marked rows earns one return each; the first is carried out at once, the rest on the
// following ticks. The marks are drawn anew.
void StartReturns(Match& match, int seat, int marked) {
    TPlayer& p = match.Seats[seat];
    p.MarkCount = 1;
    DrawMarks(match, seat);
    p.PendingReturns = marked;
    CarryOutReturn(match, seat);
}

void AttackOpponent(Match& match, int seat, int rows) {
    const int other = OpponentOf(seat);
    ApplyClearEffect(match, other, rows);
    if (match.Seats[seat].LinesLeft <= 0) {
        // Finishing the round forces one more of the opponent's pieces down.
        TPlayer& o = match.Seats[other];
        o.Pochi->Drops += 1;
        o.Pochi->Fire = true;
    }
}

// Rows that collapsed may have brought a bomb next to another: each such pair goes off now, and
// each start deals a fresh piece, before the pause of the clear. A piece that finds no room kills
// the seat, and the death ends the blasts here.
void DetonateCollapsedBombs(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    RebuildBombNear(match, seat);
    for (int c = 1; c <= p.WellWidth; ++c)
        for (int r = 1; r <= 23; ++r) {
            if (p.Well[c][r] != CellBomb || !p.BombNear[c][r]) continue;
            p.BombX = c;
            p.BombY = r;
            FindPartnerBomb(match, seat, c, r);
            StartExplosion(match, seat);
            SpawnPiece(match, seat);
            if (p.State == Dying) return;
        }
}

int RemoveRows(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    std::array<bool, GridRows> removed{};
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        int row = p.ClearedRows[i];
        if (row < 0) continue;
        ++n;
        if (row >= 1 && row <= 23) removed[row] = true;
    }
    p.LinesLeft -= n;
    // Rows fall by the number of removed rows below them; the marks stay with their row numbers.
    for (int c = 1; c <= p.WellWidth; ++c) {
        int dest = 23;
        for (int r = 23; r >= 1; --r) {
            if (removed[r]) continue;
            p.Well[c][dest] = p.Well[c][r];
            p.Solid[c][dest] = p.Solid[c][r];
            p.Blasted[c][dest] = p.Blasted[c][r];
            --dest;
        }
        for (; dest >= 1; --dest) {
            p.Well[c][dest] = CellEmpty;
            p.Solid[c][dest] = 0;
            p.Blasted[c][dest] = 0;
        }
    }
    for (int c = 1; c <= 10; ++c)
        p.ColumnTop[c] = static_cast<uint8_t>(std::min(p.ColumnTop[c] + n, FloorRow));
    match.DrawInfo.seat[seat].wellAll = 1;
    match.DrawInfo.seat[seat].lineCounters = 1;
    return n;
}

void AddScore(Match& match, int seat, int kind, int points) {
    static constexpr int32_t kRowPoints[] = {0, 40, 100, 300, 1200};
    TPlayer& p = match.Seats[seat];
    int32_t before = p.Score;
    if (kind == 0)
        p.Score += points;
    else if (kind >= 1 && kind <= 4)
        p.Score += kRowPoints[kind];
    // Every 2,000 points sends the opponent one weak attack.
    if (p.Score / 2000 > before / 2000) RandomWeakAttack(match, OpponentOf(seat));
}

void DrawMarks(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    p.RowMarks.fill(0);
    for (int i = 0; i < p.MarkCount; ++i)
        if (!MarkOneRow(match, seat, 10, 14)) break;
    p.MarkTimer = MarkTimerDraw(match);
    match.DrawInfo.seat[seat].rowMarks = 1;
    match.Report->MarksChanged(match, seat);
}

void AddMarks(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    int count = match.Random.Random(4) + 2;
    for (int i = 0; i < count; ++i) {
        if (p.MarkCount > 23) return;
        if (!MarkOneRow(match, seat, 8, 16)) break;
        p.MarkCount += 1;
    }
    p.MarkTimer = MarkTimerDraw(match);
    match.DrawInfo.seat[seat].rowMarks = 1;
    match.Report->MarksChanged(match, seat);
}

void ResetMarks(Match& match, int seat) {
    match.Seats[seat].MarkCount = 1;
    DrawMarks(match, seat);
}

void StartExplosion(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    match.LastScores[seat].Explosions += 1;
    match.Events->PlaySound("explosion1");
    if (p.Computer) match.Computer->ResetPlan(match, seat);
    int budget = match.Random.Random(30) + 1;
    if (p.Blasting) budget += p.BlastBudget;
    p.BlastBudget = static_cast<uint8_t>(std::min(budget, 255));
    p.Blasting = true;
    p.BlastTimer = BlastStepMs;
    p.BlastCentreX = p.BombX;
    p.BlastCentreY = p.BombY;
    match.Other->Blast(match, seat, p.BombX, p.BombY, CellBomb);
    DestroyCell(match, seat, p.BombX, p.BombY);
    match.Other->Blast(match, seat, p.PartnerX, p.PartnerY, CellBomb);
    DestroyCell(match, seat, p.PartnerX, p.PartnerY);
}

void ExplosionStep(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    p.BlastTimer -= TickMs;
    if (p.BlastTimer >= 0) return;
    if (p.BlastPhase == 0) {
        p.BlastTimer = BlastStepMs;
        if (p.BlastBudget > 0) p.BlastBudget -= 1;
        match.Events->PlaySound("explosion1");
        int c = 0, r = 0;
        if (!FindBlastTarget(match, seat, c, r)) {
            StartAfterGlow(match, seat);
            return;
        }
        int code = p.Well[c][r];
        if (code == CellBomb) {
            // Another bomb caught in the blast feeds it, up to 100 cells.
            int extra = match.Random.Random(30);
            p.BlastBudget = p.BlastBudget + extra >= 100
                                ? 100
                                : static_cast<uint8_t>(p.BlastBudget + extra + 1);
        }
        match.Other->Blast(match, seat, c, r, code);
        DestroyCell(match, seat, c, r);
        if (p.BlastBudget == 0) StartAfterGlow(match, seat);
        return;
    }
    p.BlastTimer = AfterGlowStepMs;
    if (p.BlastBudget > 0) {
        p.BlastBudget -= 1;
        uint8_t& frame = match.DrawInfo.overlayPattern[seat];
        frame = frame >= LastAfterGlowPattern ? FirstAfterGlowPattern : frame + 1;
        match.DrawInfo.seat[seat].explosionOverlay = 1;
    } else {
        EndExplosion(match, seat);
    }
}

void EndExplosion(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    if (p.Computer) match.Computer->ResetPlan(match, seat);
    p.Blasting = false;
    p.BlastPhase = 0;
    p.BombX = p.BombY = p.PartnerX = p.PartnerY = 0;
    // The holes stay open: blocks above them do not fall.
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 23; ++r) {
            if (!p.Blasted[c][r]) continue;
            p.Blasted[c][r] = 0;
            p.Solid[c][r] = 0;
            p.Well[c][r] = CellEmpty;
        }
    RebuildBombNear(match, seat);
    RefreshRowData(match, seat);
    match.DrawInfo.seat[seat].wellAll = 1;
    match.Report->BlastEnded(match, seat);
}

void DestroyCell(Match& match, int seat, int column, int row) {
    TPlayer& p = match.Seats[seat];
    if (column < 1 || column > 10 || row < 1 || row > 23) return;
    uint8_t code = p.Well[column][row];
    if (code == CellSkull && p.RowSkulls[row] > 0) p.RowSkulls[row] -= 1;
    p.Well[column][row] = CellBlasting;
    p.Blasted[column][row] = 1;
    match.DrawInfo.AddFlashCell(seat, column, row);
    if (code == CellBomb) RebuildBombNear(match, seat);
}

void ThrowBlock(Match& match, int victim, int code) {
    // Bombs are never thrown, and no column is drawn for them.
    if (code == CellBomb) return;
    TPlayer& v = match.Seats[victim];
    int c = match.Random.Random(v.WellWidth) + 1;
    // A block does not land in a column the falling piece occupies: it goes four columns on,
    // wrapping round the well. In a well 6 or 7 wide that can wrap back under the piece; it then
    // moves on to the next column to the right the piece leaves free, with no further draw.
    if (PieceHoldsColumn(v, c)) {
        c += 4;
        if (c > v.WellWidth) c -= v.WellWidth;
    }
    while (PieceHoldsColumn(v, c)) c = c % v.WellWidth + 1;
    int row = 1;
    if (v.ColumnTop[c] >= 2) {
        v.ColumnTop[c] -= 1;
        row = v.ColumnTop[c];
    } else if (v.Solid[c][1]) {
        return;  // the column is full to the top
    }
    v.Well[c][row] = static_cast<uint8_t>(code);
    v.Solid[c][row] = 1;
    v.RowFill[row] += 1;
    if (code == CellSkull) v.RowSkulls[row] += 1;
    match.DrawInfo.seat[victim].wellCells = 1;
}

void MarkBombNeighbours(Match& match, int seat, int column, int row) {
    TPlayer& p = match.Seats[seat];
    // The cells of the row above the bomb also lower BombTop, where the landing search stops a
    // falling bomb so that it touches this one.
    for (int c = column - 1; c <= column + 1; ++c)
        for (int r = row - 1; r <= row + 1; ++r) {
            if ((c == column && r == row) || c < 1 || c > 10 || r < 1 || r > 23) continue;
            p.BombNear[c][r] = 1;
            if (r == row - 1 && p.BombTop[c] > r) p.BombTop[c] = static_cast<uint8_t>(r);
        }
}

void RebuildBombNear(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    p.BombNear = {};
    for (int c = 1; c <= 10; ++c) p.BombTop[c] = FloorRow;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 23; ++r)
            if (p.Well[c][r] == CellBomb) MarkBombNeighbours(match, seat, c, r);
}

bool FindPartnerBomb(Match& match, int seat, int column, int row) {
    TPlayer& p = match.Seats[seat];
    for (int c = column - 1; c <= column + 1; ++c)
        for (int r = row - 1; r <= row + 1; ++r) {
            if ((c == column && r == row) || c < 1 || c > 10 || r < 1 || r > 23) continue;
            if (p.Well[c][r] != CellBomb) continue;
            p.PartnerX = c;
            p.PartnerY = r;
            return true;
        }
    // A near cell always has a bomb beside it; should the marks ever be stale, the blast starts
    // from the one bomb rather than from whatever the partner fields last held.
    p.PartnerX = column;
    p.PartnerY = row;
    return false;
}

void RefreshColumnTops(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    for (int c = 1; c <= 10; ++c) {
        int top = FloorRow;
        for (int r = 1; r <= FloorRow; ++r)
            if (p.Solid[c][r] != 0) {
                top = r;
                break;
            }
        p.ColumnTop[c] = static_cast<uint8_t>(top);
    }
}

void RefreshRowData(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    RefreshColumnTops(match, seat);
    for (int r = 1; r <= 23; ++r) {
        int fill = 0, skulls = 0;
        for (int c = 1; c <= p.WellWidth; ++c) fill += p.Solid[c][r] != 0;
        for (int c = 1; c <= 10; ++c) skulls += p.Well[c][r] == CellSkull;
        p.RowFill[r] = static_cast<uint8_t>(fill);
        p.RowSkulls[r] = static_cast<uint8_t>(skulls);
    }
}

}  // namespace match
