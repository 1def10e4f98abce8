#include "match/motion.h"

#include "match/clearing.h"
#include "match/flow.h"
#include "match/penalties.h"
#include "match/pieces.h"

namespace match {

namespace {

// Extended timers lose a tick's length, 50/3 ms.
constexpr long double TickMs = 50.0L / 3;
constexpr uint16_t KeySpace = 32;
constexpr uint16_t KeyDigit1 = 49;

const std::vector<PieceCell>& CellsOf(const TPlayer& p, int rot) {
    static const std::vector<PieceCell> none;
    return p.PieceCells ? p.PieceCells->rotations[rot & 3] : none;
}

uint16_t Binding(const Match& match, int seat, int action) {
    return match.KeyBindings[action][seat];
}

// Whether the piece's cells fit at box position (x, y) for a turn or a landing walk. These tests
// reach into the frame columns, which are solid; they stop at the right wall, because under the
// narrow penalty the columns beyond it are free and a turning piece (kind 8 above all) would
// otherwise jump through the wall and out of the well.
bool FitsInFrame(const TPlayer& p, int rot, int x, int y) {
    for (const PieceCell& cell : CellsOf(p, rot)) {
        int c = x + cell.dx, r = y + cell.dy;
        if (c < 0 || c > p.WellWidth + 1 || r < 0 || r > FloorRow) return false;
        if (p.Solid[c][r] == 1) return false;
    }
    return true;
}

// The first bomb cell of the piece at box row y that lies on a cell next to a locked bomb.
bool FindBombContact(const TPlayer& p, int y, int& column, int& row) {
    if (!p.PieceHasBomb) return false;
    for (const PieceCell& cell : CellsOf(p, p.PieceRot)) {
        if (cell.code != CellBomb) continue;
        int c = p.PieceX + cell.dx, r = y + cell.dy;
        if (c < 1 || c > 10 || r < 1 || r > 23) continue;
        if (p.BombNear[c][r]) {
            column = c;
            row = r;
            return true;
        }
    }
    return false;
}

// Records the touching pair; the partner is the first locked bomb around the contact cell.
void SetBlastPair(Match& match, int seat, int column, int row) {
    TPlayer& p = match.Seats[seat];
    p.BombX = column;
    p.BombY = row;
    FindPartnerBomb(match, seat, column, row);
}

void AfterMove(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    int column = 0, row = 0;
    if (FindBombContact(p, p.PieceY, column, row)) {
        SetBlastPair(match, seat, column, row);
        LockPiece(match, seat);
        StartExplosion(match, seat);
        SpawnPiece(match, seat);
    }
    if (p.Kura->Active && p.Kura->LightColumn - p.PieceX >= 0 &&
        p.Kura->LightColumn - p.PieceX <= 3)
        DarkRow(match, seat);
    if (p.DropQueued) {
        p.DropQueued = false;
        StartHardDrop(match, seat);
    }
}

void AddDescent(Match& match, int seat, int points) {
    TPlayer& p = match.Seats[seat];
    p.DescentPoints += points;
    if (p.Gokyukei->Active) RestCount(match, seat, points);
}

// The key's action while the seat is playing. Returns whether the key stays pending.
bool ActOnKey(Match& match, int seat, uint16_t key) {
    TPlayer& p = match.Seats[seat];
    // The rest penalty lets through only the keys that move the piece sideways or down.
    if (p.Gokyukei->Active && key != Binding(match, seat, ActionRight) &&
        key != Binding(match, seat, ActionLeft) && key != Binding(match, seat, ActionSoftDrop))
        return false;
    if (p.Mushi->Active) {
        if (p.Mushi->Skip > 0) {
            p.Mushi->Skip -= 1;
            if (p.Mushi->Skip > 0) return false;
        }
        p.Mushi->Skip = static_cast<uint8_t>(match.Random.Random(p.Mushi->Level + 10) / 10);
    }
    // Bindings are compared in this order; the first that matches acts, so a key bound to two
    // actions does the earlier one.
    static constexpr int kOrder[] = {ActionRight, ActionLeft,     ActionSoftDrop,  ActionHardDrop,
                                     ActionTurn,  ActionMarkItem, ActionSkullItem, ActionSwapItem};
    for (int action : kOrder) {
        if (key != Binding(match, seat, action)) continue;
        switch (action) {
            case ActionRight:
                MovePiece(match, seat, 1, 0);
                break;
            case ActionLeft:
                MovePiece(match, seat, -1, 0);
                break;
            case ActionSoftDrop:
                p.FallTimer = p.FallInterval;
                MovePiece(match, seat, 0, 1);
                break;
            case ActionHardDrop:
                StartHardDrop(match, seat);
                break;
            case ActionTurn:
                TurnPiece(match, seat);
                break;
            case ActionMarkItem:
                if (p.Items > 0) {
                    p.Items -= 1;
                    match.DrawInfo.seat[seat].lineCounters = 1;
                    AddMarks(match, seat);
                }
                break;
            default:
                if (p.Items > 0) return match.Other->UseItem(match, seat, action);
                break;
        }
        return false;
    }
    return false;
}

void HandleKey(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    uint16_t key = p.PendingKey;
    if (key == 0) return;
    TLastScore& stats = match.LastScores[seat];
    if (p.State != Dying) {
        // Play time is measured from the first key of the match.
        if (stats.Keystrokes == 0) stats.PlayTime = 0;
        stats.Keystrokes += 1;
    }
    // The shell acts on these two only in the match scene itself.
    if (key == KeyDigit1) match.Events->MarkReplayForCheck();
    if (key == KeySpace) match.Events->ShowPausePicture();
    bool keep = p.State == Playing && ActOnKey(match, seat, key);
    if (!keep) p.PendingKey = 0;
}

// Rows were filled: they go, and the seat pauses before its next piece. A piece dealt during the
// clear (a blast set off by the collapse) may have found no room; that death stands.
void ClearAndPause(Match& match, int seat) {
    ProcessClear(match, seat);
    TPlayer& p = match.Seats[seat];
    if (p.State != Dying) p.State = Vanishing;
}

void VanishingStep(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    if (VanishStep(match, seat)) return;
    if (p.LinesLeft > 0) {
        SpawnPiece(match, seat);
        match.Report->WellSettled(match, seat);
    } else {
        CompleteRound(match, seat, -p.LinesLeft);
    }
}

void DroppingStep(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    if (!p.DropActive) return;
    // Only the position ten rows lower is tested, so a drop can jump a one-row overhang; the
    // landing search then walks the piece down to where it really rests.
    if (PieceFits(match, seat, 0, 10)) {
        match.DrawInfo.QueuePieceErase(seat, p);
        p.PieceY += 10;
        match.DrawInfo.QueuePiece(seat, p);
        match.Report->PieceMoved(match, seat);
    } else {
        LandHardDrop(match, seat);
    }
}

// A death ends the seat's tick: a seat killed by a penalty fired here must not have its piece
// locked by gravity and a new one dealt, playing on without having lost its life.
void PlayingStep(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    match.LastScores[seat].PlayTime += 1.0L / 60;
    match.Other->TakeHeldAction(match, seat);
    CarryOutReturn(match, seat);
    match.Other->PassArmed(match, seat);
    FireOne(match, seat);
    if (p.State == Dying) return;
    p.FallTimer -= 17;
    if (p.FallTimer < 0) {
        MovePiece(match, seat, 0, 1);
        p.FallTimer = p.FallInterval;
        if (p.State == Dying) return;
    }
    // The drop penalty drops a piece still falling under the player's control: not one that
    // gravity has just locked (a round it finished can switch the penalty on), nor one a forced
    // drop has already taken.
    if (p.Ochi->Active && p.State == Playing && p.PieceY > p.SpawnY + 3) StartHardDrop(match, seat);
    p.MarkTimer -= 17;
}

// Returns false when the pass over the seats ends here.
bool UpdateSeat(Match& match, int seat) {
    if (match.Other->UpdateRemoteSeat(match, seat)) return false;
    TPlayer& p = match.Seats[seat];
    if (p.Computer) match.Computer->Tick(match, seat);
    HandleKey(match, seat);
    if (p.Kura->Active) DarkStep(match, seat);
    if (p.LivesBlink) LivesBlinkStep(match, seat);
    if (p.Lives <= 0 && !p.LivesBlink && p.State != Dying && SettleLives(match, seat))
        GameSet(match, seat);
    if (match.GameSetRequest[seat]) GameSet(match, seat);
    if (p.MarkTimer < 0) {
        ResetMarks(match, seat);
        // Drawn once more on top of the one DrawMarks made; replays depend on both draws.
        p.MarkTimer = 10000 + 10000 * match.Random.Random(6);
        match.Events->PlaySound("kyu");
    }
    if (p.Blasting) ExplosionStep(match, seat);
    switch (p.State) {
        case Playing:
            PlayingStep(match, seat);
            break;
        case Vanishing:
            VanishingStep(match, seat);
            break;
        case Dying:
            if (!DyingStep(match, seat)) {
                p.Lives -= 1;
                p.LivesShown = static_cast<int8_t>(p.Lives);
                match.DrawInfo.seat[seat].lives = 1;
                if (p.Lives <= 0)
                    GameSet(match, seat);
                else
                    ResetSeat(match, seat);
            }
            break;
        case Wiping:
            if (!WipeStep(match, seat)) ResetSeat(match, seat);
            break;
        case GameOver:
            return false;
        case Dropping:
            DroppingStep(match, seat);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace

bool VanishStep(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    p.VanishTimer -= TickMs;
    if (p.VanishTimer >= 0) return true;
    p.VanishTimer = 250.0L / 3;
    match.DrawInfo.seat[seat].wellAll = 1;
    p.ClearedRows.fill(-1);
    return false;
}

void FillNextView(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    if (p.NextKind < 0 || p.NextKind >= PieceKinds) return;
    const auto& codes = PieceTable()[p.NextKind].codes[p.NextRot & 3];
    for (int dx = 0; dx < 4; ++dx)
        for (int dy = 0; dy < 4; ++dy) p.NextView[dx + 1][dy + 1] = codes[dx][dy];
    match.DrawInfo.seat[seat].nextPiece = 1;
}

void UpdateSeats(Match& match) {
    if (match.OptionFlags & OptionReplay) match.Events->ReplayTick();
    if (match.OptionFlags & OptionBugs) FreezeStep(match);
    for (int seat = 0; seat <= match.LastSeat; ++seat)
        if (!UpdateSeat(match, seat)) break;
}

bool PieceFits(const Match& match, int seat, int dx, int dy) {
    const TPlayer& p = match.Seats[seat];
    for (const PieceCell& cell : CellsOf(p, p.PieceRot)) {
        int c = p.PieceX + dx + cell.dx, r = p.PieceY + dy + cell.dy;
        if (c < 1 || c > p.WellWidth || r < 1 || r > 23) return false;
        if (p.Solid[c][r] == 1) return false;
    }
    return true;
}

bool MovePiece(Match& match, int seat, int dx, int dy) {
    TPlayer& p = match.Seats[seat];
    if (PieceFits(match, seat, dx, dy)) {
        match.DrawInfo.QueuePieceErase(seat, p);
        p.PieceX += dx;
        p.PieceY += dy;
        match.DrawInfo.QueuePiece(seat, p);
        match.Report->PieceMoved(match, seat);
        AfterMove(match, seat);
        if (dy > 0) AddDescent(match, seat, dy);
        return true;
    }
    if (dy <= 0) return false;
    // A blocked fall step locks at once: there is no lock delay.
    LockPiece(match, seat);
    SpendDescent(match, seat);
    if (TestRows(match, seat))
        ClearAndPause(match, seat);
    else
        SpawnPiece(match, seat);
    return false;
}

bool TurnPiece(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    int rot = (p.PieceRot + 1) & 3;
    // One try at the same place: no wall kicks.
    if (!FitsInFrame(p, rot, p.PieceX, p.PieceY)) return false;
    match.DrawInfo.QueuePieceErase(seat, p);
    p.PieceRot = rot;
    match.DrawInfo.QueuePiece(seat, p);
    match.Report->PieceMoved(match, seat);
    AfterMove(match, seat);
    return true;
}

void LockPiece(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    for (const PieceCell& cell : CellsOf(p, p.PieceRot)) {
        int c = p.PieceX + cell.dx, r = p.PieceY + cell.dy;
        if (c < 0 || c >= GridColumns || r < 0 || r >= GridRows) continue;
        p.Well[c][r] = cell.code;
        p.Solid[c][r] = 1;
        if (c < 1 || c > 10 || r < 1 || r > 23) continue;
        if (cell.code == CellSkull) p.RowSkulls[r] += 1;
        if (r < p.ColumnTop[c]) p.ColumnTop[c] = static_cast<uint8_t>(r);
        if (cell.code == CellBomb) MarkBombNeighbours(match, seat, c, r);
    }
    CheckPinch(match, seat);
    match.DrawInfo.seat[seat].wellCells = 1;
    match.Report->PieceLocked(match, seat);
}

void SpawnPiece(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    p.PieceKind = p.NextKind;
    p.PieceRot = p.NextRot;
    p.FallTimer = p.FallInterval;
    LoadKind(match, seat, p.PieceKind);

    // Draw order, which replays depend on: the class c, then the kind when c asks for one, then
    // the rotation. In a same-sequence match only the class draw comes from the seat's own seed,
    // so both seats meet the bomb bars, single blocks and skull pieces at the same turns while
    // their ordinary pieces differ.
    platform::RandomGenerator& random = match.Random;
    int c;
    if (match.SameSequence) {
        uint32_t global = random.RandSeed;
        random.RandSeed = static_cast<uint32_t>(p.Seed);
        c = random.Random(100);
        p.Seed = static_cast<int32_t>(random.RandSeed);
        random.RandSeed = global;
    } else {
        c = random.Random(100);
    }
    bool big = p.Dai->Active;
    if (c <= (big ? 51 : 96))
        p.NextKind = random.Random(7);
    else if (c <= 96)
        p.NextKind = 11 + random.Random(6);
    else if (c == 97)
        p.NextKind = 7;
    else if (c == 98)
        p.NextKind = 8;
    else
        p.NextKind = 9 + random.Random(2);
    p.NextRot = random.Random(4);
    p.Drawn.push_back({p.NextKind, p.NextRot});
    FillNextView(match, seat);

    // The piece may enter up to a row higher (two under the near penalty) when its own row is
    // taken; any nonzero Solid blocks.
    int lift = p.Chika->Active ? 2 : 1;
    int entry = -1;
    for (int y = p.SpawnY; y >= p.SpawnY - lift && entry < 0; --y) {
        bool free = true;
        for (const PieceCell& cell : CellsOf(p, p.PieceRot)) {
            int col = p.SpawnX + cell.dx, row = y + cell.dy;
            if (col < 0 || col >= GridColumns || row < 0 || row >= GridRows ||
                p.Solid[col][row] != 0) {
                free = false;
                break;
            }
        }
        if (free) entry = y;
    }
    p.PieceX = p.SpawnX;
    p.DropActive = false;
    if (entry < 0) {
        // No room: the piece is locked where it stands, overlapping, and the seat tops out.
        p.PieceY = p.SpawnY;
        LockPiece(match, seat);
        match.Report->PieceSpawned(match, seat);
        Die(match, seat);
        return;
    }
    p.PieceY = entry;
    p.State = Playing;
    match.DrawInfo.QueuePiece(seat, p);
    match.Report->PieceSpawned(match, seat);
    if (p.Computer) match.Computer->NewPiece(match, seat);
}

void StartHardDrop(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    match.Events->PlaySound(seat == 0 ? "fall1" : "fall2");
    if (p.DropActive) {
        p.DropQueued = true;
        return;
    }
    bool contact = false;
    p.DropDistance = LandingRow(match, seat, contact) - p.PieceY;
    p.DropActive = true;
    p.State = Dropping;
}

void LandHardDrop(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    bool contact = false;
    int row = LandingRow(match, seat, contact);
    match.DrawInfo.QueuePieceErase(seat, p);
    p.PieceY = row;
    match.DrawInfo.QueuePiece(seat, p);
    match.Report->PieceMoved(match, seat);
    p.DropActive = false;
    LockPiece(match, seat);
    // A hard drop is worth two descent points a row.
    AddDescent(match, seat, 2 * p.DropDistance);
    SpendDescent(match, seat);
    if (contact) {
        // The piece is already locked, so only the pair is looked up here; locking it a second
        // time would count its skulls twice, and the one spawn below follows.
        int column = 0, bombRow = 0;
        if (FindBombContact(p, p.PieceY, column, bombRow)) {
            SetBlastPair(match, seat, column, bombRow);
            StartExplosion(match, seat);
        }
    } else if (TestRows(match, seat)) {
        ClearAndPause(match, seat);
        p.DropDistance = 0;
        return;
    } else {
        AddScore(match, seat, 0, p.DropDistance);
    }
    SpawnPiece(match, seat);
    p.DropDistance = 0;
}

int LandingRow(const Match& match, int seat, bool& bombContact) {
    const TPlayer& p = match.Seats[seat];
    int m = FloorRow;
    bombContact = false;
    for (const PieceCell& cell : CellsOf(p, p.PieceRot)) {
        int c = p.PieceX + cell.dx;
        if (c < 1 || c > 10) continue;
        if (p.ColumnTop[c] - cell.dy < m) {
            m = p.ColumnTop[c] - cell.dy;
            bombContact = false;
        }
        if (cell.code == CellBomb && m >= p.BombTop[c] - cell.dy + 1) {
            m = p.BombTop[c] - cell.dy + 1;
            bombContact = true;
        }
    }
    if (m - 1 >= p.PieceY) return m - 1 < 1 ? 1 : m - 1;
    // Blocks hang over the piece's lowest cells (the piece has slipped under an overhang): walk
    // it down row by row instead. A bomb limit met above the overhang is no contact down here;
    // only a bomb met on the walk counts, or the landing would skip its row test.
    bombContact = false;
    int y = p.PieceY;
    while (FitsInFrame(p, p.PieceRot, p.PieceX, y + 1)) {
        ++y;
        int column = 0, row = 0;
        if (FindBombContact(p, y, column, row)) {
            bombContact = true;
            break;
        }
    }
    return y;
}

void LoadKind(Match& match, int seat, int kind) {
    TPlayer& p = match.Seats[seat];
    // A kind from outside the table (a corrupt message or replay) loads the first kind.
    if (kind < 0 || kind >= PieceKinds) kind = 0;
    const PieceKindEntry& entry = PieceTable()[kind];
    p.PieceCodes = entry.codes;
    p.PieceSolid = entry.solid;
    p.PieceHasBomb = entry.hasBomb;
    p.PieceCells = &entry.cells;
}

}  // namespace match
