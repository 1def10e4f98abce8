#include "match/flow.h"

#include <algorithm>

#include "match/clearing.h"
#include "match/motion.h"
#include "match/penalties.h"

namespace match {

namespace {

constexpr long double TickMs = 50.0L / 3;         // ten-byte timers lose this much per tick
constexpr long double WipeStepMs = 4000.0L / 23;  // 22 rows in about 4 s
constexpr long double BlinkToggleMs = 100.0L / 3;

// Screen anchors of the two arrangements, [arrangement][seat], in TPlayer field order. The right
// seat's name under the second arrangement ends at x = 424, so its width is taken off.
struct Anchors {
    int32_t wellX, wellY, nextX, nextY, livesY, livesX, scoreY, scoreX, listX, listY, nameY, nameX;
};
constexpr Anchors AnchorTable[2][2] = {
    {{110, 50, 10, 80, 30, 214, 26, 200, 13, 200, 26, 10},
     {338, 50, 534, 80, 30, 378, 26, 450, 540, 200, 26, 530}},
    {{10, 50, 214, 80, 30, 214, 26, 180, 220, 200, 50, 218},
     {438, 50, 330, 80, 30, 378, 26, 470, 340, 200, 50, 424}},
};

void SetAnchors(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    const int arrangement = (match.OptionFlags & OptionArrangement2) ? 1 : 0;
    const Anchors& a = AnchorTable[arrangement][seat];
    p.WellHomeX = p.WellX = a.wellX;
    p.WellY = a.wellY;
    p.NextX = a.nextX;
    p.NextY = a.nextY;
    p.LivesY = a.livesY;
    p.LivesX = a.livesX;
    p.ScoreY = a.scoreY;
    p.ScoreX = a.scoreX;
    p.PenaltyListX = a.listX;
    p.PenaltyListY = a.listY;
    p.NameY = a.nameY;
    p.NameX = a.nameX;
    if (arrangement == 1 && seat == 1) p.NameX -= match.Events->NameTextWidth(p.Name);
}

// The well and the preview as a fresh round finds them: full-width frame, empty inside.
void RebuildGrids(TPlayer& p) {
    for (int c = 0; c < GridColumns; ++c)
        for (int r = 0; r < GridRows; ++r) {
            const bool side = c == 0 || c == GridColumns - 1;
            const bool edge = r == 0 || r == FloorRow;
            uint8_t code = CellEmpty;
            if (side) code = CellFrameWall;
            if (edge) code = CellFrameEdge;
            if (side && edge)
                code = c == 0 ? (r == 0 ? CellCornerTopLeft : CellCornerBottomLeft)
                              : (r == 0 ? CellCornerTopRight : CellCornerBottomRight);
            p.Well[c][r] = code;
            p.Solid[c][r] = side || edge ? 1 : 0;
        }
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) {
            const bool side = x == 0 || x == 5;
            const bool edge = y == 0 || y == 5;
            uint8_t code = CellEmpty;
            if (side) code = CellFrameWall;
            if (edge) code = CellFrameEdge;
            if (side && edge)
                code = x == 0 ? (y == 0 ? CellCornerTopLeft : CellCornerBottomLeft)
                              : (y == 0 ? CellCornerTopRight : CellCornerBottomRight);
            p.NextView[x][y] = code;
        }
    p.BombNear = {};
    p.Blasted = {};
}

// Sets every interior cell of a dying seat: solid cells to `solid`, free ones to `free`.
void PaintDyingWell(TPlayer& p, uint8_t solid, uint8_t free) {
    for (int c = 1; c <= p.WellWidth; ++c)
        for (int r = 1; r <= 23; ++r) p.Well[c][r] = p.Solid[c][r] == 1 ? solid : free;
}

}  // namespace

// ---- Match start and seat resets --------------------------------------------------------------

void StartMatch(Match& match) {
    match.Events->StopAllSounds();
    for (int s = 0; s <= match.LastSeat; ++s) {
        match.GameSetRequest[s] = 0;
        match.LastScores[s].Reset();
    }
    if (match.OptionFlags & OptionReplay) match.Events->StartReplayRecording();
    // One match in ten deals both seats the same sequence of piece classes.
    match.SameSequence = match.Random.Random(100) < 10;
    for (int s = 0; s <= match.LastSeat; ++s) {
        SetAnchors(match, s);
        match.Seats[s].Seed = static_cast<int32_t>(match.Random.RandSeed);
    }
    match.WinnerSeat = match.LoserSeat = -1;
    // Before any seat is reset: a penalty of the match before must not shape this one's first
    // pieces. The narrow penalty goes without its finish, which the reset's fresh well makes good.
    for (int s = 0; s <= match.LastSeat; ++s) RenewSeatPenalties(match, s);
    for (int s = 0; s <= match.LastSeat; ++s) {
        TPlayer& p = match.Seats[s];
        p.Lives = match.InitialLives;
        p.Score = 0;
        p.PendingKey = 0;
        // Item charges of the previous match are not this match's unused items.
        p.Items = 0;
        p.Drawn.clear();
        if (ComputerOpponent* ai = ComputerOf(match, s)) ai->StartMatch(match, s);
        p.FourLineClears = p.SelfKills = p.LivesGained = p.Kills = p.SelfKillsThisLife = 0;
        match.DrawInfo.flashCells[s].clear();
        ResetSeat(match, s);
        ClearAllPenalties(match, s);
    }
    match.KillCount = 0;
    match.FreezeCountdown = -1;
}

namespace {

// The seat state every life and round starts from, before its pieces are dealt.
void ClearSeatForRound(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    if (p.Sema->Active) p.Sema->Finish(seat);
    match.LastScores[seat].ItemsUnused += p.Items;
    p.State = Playing;
    p.FallTimer = p.FallInterval = 3000;

    RebuildGrids(p);
    p.WellWidth = 10;
    p.SpawnX = 3;
    p.SpawnY = 4;
    p.LinesLeft = 25;
    p.DescentPoints = 0;
    p.ThreeLineClears = 0;
    p.Alive = true;
    p.PendingReturns = 0;
    p.Items = 0;
}

// What the pieces of the new life must not see yet: the penalties of the old one still shape
// them (a big penalty deals from the big table).
void ClearSeatAfterDeal(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    p.Pinch = false;
    p.DropQueued = false;
    ResetSeatPenalties(match, seat);
    p.DropActive = false;
    p.Blasting = false;
    p.BlastBudget = 0;
    // A blast cut short by the reset must not leave the next one starting in its after-glow.
    p.BlastPhase = 0;
    match.KillCount = 0;
    p.ClearedRows.fill(-1);
    for (int r = 1; r <= 23; ++r) p.RowMarks[r] = 0;
    p.MarkCount = 1;
}

void ResetLivesDisplay(TPlayer& p) {
    p.LivesBefore = 0;
    p.LivesBlink = false;
    p.LivesShown = static_cast<int8_t>(p.Lives);
    p.LivesBlinkTicks = 0;
    p.LivesBlinkTimer = 0;
    p.LivesBlinkOn = true;
    p.LifeGained = false;
}

// The row data of the fresh well, and the whole seat redrawn.
void FinishSeatReset(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    ResetLivesDisplay(p);
    RefreshRowData(match, seat);
    for (int c = 1; c <= 10; ++c) p.BombTop[c] = FloorRow;

    TDrawInfo::SeatRequests& draw = match.DrawInfo.seat[seat];
    draw.nextPiece = draw.penaltyPanel = draw.lives = draw.lineCounters = draw.rowMarks = 1;
    draw.penaltyRowRaised[SlotOchi] = 1;
    draw.wellClear = draw.wellCells = draw.wellWalls = 1;
    draw.wellAll = 0;
    match.DrawInfo.DiscardPieceList(seat);
}

}  // namespace

// Start of every life and every round. The drop penalty punishes a seat that enters without item
// charges; it is decided before the other penalties are cleared.
void ResetSeat(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    if (p.Items == 0)
        p.Ochi->Activate(seat, 0);
    else
        p.Ochi->Finish(seat);
    ClearSeatForRound(match, seat);

    SpawnPiece(match, seat);
    SpawnPiece(match, seat);
    SettleLives(match, seat);

    ClearSeatAfterDeal(match, seat);
    // Two timer draws: DrawMarks sets MarkTimer and it is drawn once more; replays need both.
    DrawMarks(match, seat);
    p.MarkTimer = 10000 + 10000 * match.Random.Random(6);

    FinishSeatReset(match, seat);
    match.DrawInfo.QueuePiece(seat, p);
    if (ComputerOpponent* ai = ComputerOf(match, seat)) ai->StartLife(match, seat);
    match.Report->SeatReset(match, seat);
}

// A seat owned by another machine starts a life or round as ResetSeat starts it, without its own
// pieces, lives or marks: those come in the owner's message. The mark timer is not drawn, since
// a mirrored seat never runs it.
void ResetRemoteSeat(Match& match, int seat) {
    ClearSeatForRound(match, seat);
    ClearSeatAfterDeal(match, seat);
    FinishSeatReset(match, seat);
}

// ---- Lives ------------------------------------------------------------------------------------

// Lives below zero (two kills within one blink, or kills and self-kills together) are settled to
// one more than the opponent has, so the seat plays on one life ahead.
bool SettleLives(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    bool final = true;
    if (p.Lives < 0) {
        p.Lives = match.Seats[OpponentOf(seat)].Lives + 1;
        p.LivesGained += 1;
        p.SelfKillsThisLife = 0;
        match.LastScores[seat].LivesRestored += 1;
        final = false;
        match.Report->LivesOverdrawn(match, seat);
    } else {
        p.SelfKills += p.SelfKillsThisLife;
        p.SelfKillsThisLife = 0;
    }
    p.LivesShown = static_cast<int8_t>(p.Lives);
    match.DrawInfo.seat[seat].lives = 1;
    return final;
}

void StartLivesBlink(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    if (!p.LivesBlink) p.LivesBefore = static_cast<uint8_t>(p.Lives);
    p.LivesBlink = true;
    p.LivesBlinkTicks = 200;
    p.LivesBlinkTimer = BlinkToggleMs;
}

// The lives row shows the count from before the change, toggling every 33 ms for 200 ticks.
void LivesBlinkStep(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    p.LivesBlinkTimer -= TickMs;
    if (p.LivesBlinkTimer < 0) {
        p.LivesBlinkTimer = BlinkToggleMs;
        p.LivesBlinkOn = !p.LivesBlinkOn;
        p.LivesShown = p.LivesBlinkOn ? static_cast<int8_t>(p.LivesBefore) : 0;
        match.DrawInfo.seat[seat].lives = 1;
    }
    p.LivesBlinkTicks -= 1;
    if (p.LivesBlinkTicks == 0) {
        p.LivesBefore = 0;
        p.LivesShown = static_cast<int8_t>(p.Lives);
        p.LivesBlink = false;
        p.LifeGained = false;
        match.DrawInfo.seat[seat].lives = 1;
        match.Report->LivesBlinkEnded(match, seat);
    }
}

// The warning sounds while the stack reaches row 10 or higher.
void CheckPinch(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    int top = 23;
    for (int c = 1; c <= p.WellWidth; ++c) top = std::min<int>(top, p.ColumnTop[c]);
    if (top > 10) {
        if (p.Pinch) {
            p.Pinch = false;
            match.Events->StopSound("pinch");
        }
    } else if (!p.Pinch) {
        p.Pinch = true;
        match.Events->PlaySound("pinch");
    }
}

// ---- Death ------------------------------------------------------------------------------------

void Die(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    const int opponent = OpponentOf(seat);
    // Sound names match without regard to case: this stops CheckPinch's warning.
    match.Events->StopSound("Pinch");
    match.Events->PlaySound("dead");
    match.LastScores[seat].Unhurt = 0;
    match.LastScores[seat].Deaths += 1;

    if (ComputerOpponent* ai = ComputerOf(match, seat)) {
        ai->Died(match, seat);
        ai->AdjustPeriod(match, seat, -1);
    }
    if (ComputerOpponent* ai = ComputerOf(match, opponent)) ai->AdjustPeriod(match, opponent, 1);

    p.State = Dying;
    p.Alive = false;
    p.DeathTimer = 10000;
    p.DeathFlashTimer = 50;
    p.DeathFlashOn = true;

    if (p.Lives < 0) {
        p.Lives = match.Seats[opponent].Lives + 1;
        p.SelfKillsThisLife = 0;
        p.LivesGained += 1;
    } else {
        p.SelfKills += p.SelfKillsThisLife;
        p.SelfKillsThisLife = 0;
    }

    // Dying in the dark shows what was hidden; the dark penalty ends without Finish.
    if (p.Kura->Active) {
        for (int c = 1; c <= p.WellWidth; ++c)
            for (int r = 1; r <= 23; ++r)
                if (p.Solid[c][r] == 1) p.Well[c][r] = CellDarkReveal;
        for (int dx = 0; dx < 4; ++dx)
            for (int dy = 0; dy < 4; ++dy) {
                const int c = p.PieceX + dx, r = p.PieceY + dy;
                if (p.PieceCodes[p.PieceRot][dx][dy] == CellEmpty) continue;
                if (c < 0 || c >= GridColumns || r < 0 || r >= GridRows) continue;
                p.Well[c][r] = CellDarkReveal;
            }
        p.Kura->Active = false;
        match.DrawInfo.fullRedraw = 1;
    }
    if (p.Blasting) p.BlastBudget = 255;
    match.DrawInfo.seat[seat].wellAll = 1;
    match.Report->Died(match, seat);
}

// 6 s of flashing every 50 ms, then 0.5 s each of codes 28, 29, 30, 31 on the blocks, then 2 s of
// an empty well: 10 s in all. Returns false once the time is up.
bool DyingStep(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    p.DeathTimer -= TickMs;
    p.DeathFlashTimer -= TickMs;
    const long double t = p.DeathTimer;
    if (t < 0) {
        p.DeathTimer = 10000;
        return false;
    }
    if (t < 2000) {
        PaintDyingWell(p, CellEmpty, CellEmpty);
    } else if (t < 2500) {
        PaintDyingWell(p, 31, CellEmpty);
    } else if (t < 3000) {
        PaintDyingWell(p, 30, CellEmpty);
    } else if (t < 3500) {
        PaintDyingWell(p, 29, CellEmpty);
        p.BlastBudget = 0;
    } else if (t < 4000) {
        PaintDyingWell(p, 28, CellDyingFlash);
        p.DeathFlashOn = true;
    } else if (p.DeathFlashTimer < 0) {
        const uint8_t free = p.DeathFlashOn ? CellEmpty : CellDyingFlash;
        p.DeathFlashOn = !p.DeathFlashOn;
        for (int c = 1; c <= p.WellWidth; ++c)
            for (int r = 1; r <= 23; ++r)
                if (p.Solid[c][r] != 1) p.Well[c][r] = free;
        p.DeathFlashTimer = 50;
    } else {
        return true;
    }
    match.DrawInfo.seat[seat].wellAll = 1;
    return true;
}

// ---- Rounds -----------------------------------------------------------------------------------

// The overshoot only matters to a network peer, which adds it to its own seat's lines.
void CompleteRound(Match& match, int seat, int overshoot) {
    TPlayer& p = match.Seats[seat];
    const int opponent = OpponentOf(seat);
    match.Report->RoundCompleted(match, seat, overshoot);
    match.LastScores[seat].Clears += 1;
    match.Events->StopSound("Pinch");
    match.Events->PlaySound("clear");

    // With the bugs option a round completed against an opponent without lives ends the match.
    TPlayer& o = match.Seats[opponent];
    if ((match.OptionFlags & OptionBugs) && o.Lives <= 0 && o.State != Dying &&
        SettleLives(match, opponent))
        match.GameSetRequest[opponent] = 1;

    CarryOutReturn(match, seat);
    match.Other->PassArmed(match, seat);
    FireOne(match, seat);
    // A piece change fired just now can find no room and kill the seat; the death then runs
    // instead of the wipe.
    if (p.State == Dying) return;

    p.WipeTimer = WipeStepMs;
    p.WipeRowsLeft = 22;
    p.State = Wiping;
}

// Rows 2 … 22 disappear one by one from the top; ResetSeat empties the rest.
bool WipeStep(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    p.WipeTimer -= TickMs;
    if (p.WipeTimer >= 0) return true;
    p.WipeTimer = WipeStepMs;
    p.WipeRowsLeft -= 1;
    if (p.WipeRowsLeft < 1) return false;
    const int row = 23 - p.WipeRowsLeft;
    for (int c = 1; c <= p.WellWidth; ++c) {
        p.Well[c][row] = CellEmpty;
        p.Solid[c][row] = 0;
    }
    return true;
}

// ---- Game set ---------------------------------------------------------------------------------

// The records, the unlocks and the result screen are the shell's, reached through Events.
void GameSet(Match& match, int loser) {
    match.Events->StopAllSounds();
    match.Events->PlaySound("gameset");
    for (int s = 0; s <= match.LastSeat; ++s) {
        TPlayer& p = match.Seats[s];
        match.GameSetRequest[s] = 0;
        p.SelfKills += p.SelfKillsThisLife;
        p.SelfKillsThisLife = 0;
        p.State = GameOver;
    }
    match.LoserSeat = loser;
    match.WinnerSeat = OpponentOf(loser);
    match.Seats[loser].LivesShown = 0;
    match.DrawInfo.seat[loser].lives = 1;
    if (match.OptionFlags & OptionReplay) match.Events->FinishReplayRecording();
    match.Report->LostMatch(match, loser);
    match.Events->GameSet();
}

UnlockOutcome ApplyUnlocks(const Match& match, UnlockProgress& progress) {
    UnlockOutcome out;
    if (match.LoserSeat < 0 || match.WinnerSeat < 0) return out;
    const TPlayer& loser = match.Seats[match.LoserSeat];
    const TPlayer& winner = match.Seats[match.WinnerSeat];
    if (!loser.Computer || winner.Computer) return out;
    const bool unhurt = match.LastScores[match.WinnerSeat].Unhurt != 0;
    if (loser.ComputerLevel == 2 && !progress.AngryUnlocked) {
        progress.ProStreak = unhurt ? progress.ProStreak + 1 : 0;
        if (progress.ProStreak >= 2) {
            progress.AngryUnlocked = true;
            out.message = "怒りのたこが出現しました！";
        }
        out.saveOptions = true;
    } else if (loser.ComputerLevel == 1 && !progress.ProUnlocked) {
        if (unhurt) {
            progress.ProUnlocked = true;
            out.message = "プロのたこが出現しました!";
        }
        out.saveOptions = true;
    }
    return out;
}

// ---- The bugs option --------------------------------------------------------------------------
// Kept on purpose: with "バグあり" the game really hangs (scene Frozen) in two rare situations,
// as it always has. Do not fix these; players switch them on for the fun of it.

void FreezeStep(Match& match) {
    if (match.FreezeCountdown < 0) return;
    match.FreezeCountdown = static_cast<int8_t>(match.FreezeCountdown - 1);
    if (match.FreezeCountdown == 0) match.Events->Freeze();
}

// A two-row clear against a single block at the edge of its box's reach hangs half the time.
bool FreezeCheck(Match& match, int victim) {
    const TPlayer& v = match.Seats[victim];
    if (v.PieceKind != 8 || (v.PieceX >= 2 && v.PieceX < v.WellWidth - 1)) return false;
    if (match.Random.Random(2) != 1) return false;
    match.Events->Freeze();
    return true;
}

}  // namespace match
