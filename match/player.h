#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace match {

class TPena;
class TPenaMove;
class TPenaRotate;
class TPenaBlockChange;
class TPochi;
class TChika;
class TOchi;
class TMushi;
class TKura;
class TGokyukei;
class TSema;
class TDance;
class TDai;
class THaya;
struct PieceCellLists;

// Well geometry: 12 columns × 25 rows stored column by column, rows growing downward. Playable
// cells are columns 1 … WellWidth and rows 1 … 23; the rest is frame.
constexpr int GridColumns = 12;
constexpr int GridRows = 25;
constexpr int FloorRow = 24;
constexpr int PenaltyCount = 13;

// Cell codes: values of Well, of the piece colour matrices and of the preview; they are also the
// pattern numbers of the "Blocks" image.
enum CellCode : uint8_t {
    CellDyingFlash = 6,
    CellDarkReveal = 7,
    CellSkull = 9,
    CellMarker = 10,
    CellCornerTopLeft = 11,
    CellCornerTopRight = 12,
    CellCornerBottomLeft = 13,
    CellCornerBottomRight = 14,
    CellFrameEdge = 15,
    CellFrameWall = 16,
    CellBomb = 17,
    CellBlasting = 18,
    CellEmpty = 255,
};

enum SeatState : uint8_t {
    Playing = 0,
    Vanishing = 1,
    Dying = 2,
    Wiping = 3,
    GameOver = 4,
    Dropping = 5,
};

using Grid = std::array<std::array<uint8_t, GridRows>, GridColumns>;  // [column][row]

// Everything the engine knows about one seat. Fields keep the game's names and order; the view,
// the computer opponent, the records, replays and the network read them directly.
class TPlayer {
public:
    TPlayer();
    ~TPlayer();
    TPlayer(const TPlayer&) = delete;
    TPlayer& operator=(const TPlayer&) = delete;

    // Screen anchors in pixels, set at match start from the screen arrangement. WellX differs
    // from WellHomeX only for seat 1 while narrowed, so that well keeps its right edge.
    int32_t WellHomeX = 0, WellX = 0, WellY = 0, NextX = 0, NextY = 0, LivesY = 0, LivesX = 0,
            ScoreY = 0, ScoreX = 0, PenaltyListX = 0, PenaltyListY = 0, NameY = 0, NameX = 0;

    bool DropActive = false;  // a hard drop is under way (state Dropping)
    bool DropQueued = false;  // a hard drop waits for the piece's next move or turn
    int32_t DropDistance = 0;
    int32_t SpawnX = 3, SpawnY = 4;
    int32_t WellWidth = 10;  // 6 … 10 playable columns
    int32_t PieceX = 0, PieceY = 0;
    int32_t PieceKind = 0, PieceRot = 0;
    int32_t NextKind = 0, NextRot = 0;
    int32_t FallTimer = 0;  // ms, −17 per tick; below 0 the piece falls a row
    int32_t FallInterval = 3000;
    std::array<int32_t, 5> ClearedRows{-1, -1, -1, -1, -1};  // largest first
    int32_t MarkCount = 0;
    std::array<uint8_t, 24> RowMarks{};  // rows 0 … 23, 1 = marked
    int32_t MarkTimer = 0;
    long double VanishTimer = 0;
    long double DeathTimer = 10000, DeathFlashTimer = 50;
    bool DeathFlashOn = false;
    long double WipeTimer = 4000.0L / 23;
    int32_t WipeRowsLeft = 22;
    int32_t DescentPoints = 0;
    int32_t Lives = 0;  // may become negative
    int32_t Score = 0;
    int32_t Items = 0;
    int32_t ThreeLineClears = 0;
    int32_t LinesLeft = 25;

    // Slot order (Activate tables, the penalty panel) differs from the field order below.
    std::array<TPena*, PenaltyCount> PenaltySlots{};
    std::unique_ptr<TPenaMove> PenaMove;
    std::unique_ptr<TPenaRotate> PenaRotate;
    std::unique_ptr<TPenaBlockChange> PenaBlockChange;
    std::unique_ptr<TPochi> Pochi;
    std::unique_ptr<TChika> Chika;
    std::unique_ptr<TOchi> Ochi;
    std::unique_ptr<TMushi> Mushi;
    std::unique_ptr<TKura> Kura;
    std::unique_ptr<TGokyukei> Gokyukei;
    std::unique_ptr<TSema> Sema;
    std::unique_ptr<TDance> Dance;
    std::unique_ptr<TDai> Dai;
    std::unique_ptr<THaya> Haya;
    int32_t PendingReturns = 0;

    uint8_t State = Playing;
    Grid Well{};                                       // cell codes
    Grid Solid{};                                      // 1 = frame or locked block
    std::array<std::array<uint8_t, 6>, 6> NextView{};  // [x][y]; ring = frame codes
    std::array<std::array<std::array<uint8_t, 4>, 4>, 4> PieceCodes{};  // [rot][dx][dy]
    std::array<std::array<std::array<uint8_t, 4>, 4>, 4> PieceSolid{};
    bool PieceHasBomb = false;
    std::string Name;  // UTF-8 in memory; at most 10 Shift-JIS bytes when stored

    int32_t FourLineClears = 0, SelfKills = 0, LivesGained = 0, Kills = 0, SelfKillsThisLife = 0;

    bool Blasting = false;
    uint8_t BlastPhase = 0;  // 0 destroying, 1 after-glow
    int32_t BlastCentreX = 0, BlastCentreY = 0;
    std::array<std::array<uint8_t, 24>, 11> BombNear{};  // [column 1..10][row 1..23]
    std::array<std::array<uint8_t, 24>, 11> Blasted{};
    long double BlastTimer = 0;
    uint8_t BlastBudget = 0;
    int32_t BombX = 0, BombY = 0, PartnerX = 0, PartnerY = 0;

    bool LivesBlink = false, LivesBlinkOn = false;
    uint8_t LivesBefore = 0;
    int8_t LivesShown = 0;
    uint8_t LivesBlinkTicks = 200;
    long double LivesBlinkTimer = 33.3L;
    bool LifeGained = false;

    uint16_t PendingKey = 0;  // routed key, consumed once per tick
    bool PersonalKeys = false;
    bool Alive = false;
    bool Pinch = false;
    bool Computer = false;
    const PieceCellLists* PieceCells = nullptr;
    std::array<uint8_t, 11> ColumnTop{};  // columns 1..10; 24 = empty column
    std::array<uint8_t, 11> BombTop{};
    std::array<uint8_t, 24> RowSkulls{};  // rows 1..23
    std::array<uint8_t, 24> RowFill{};
    std::array<uint8_t, 2> ComputerScratch{};
    int32_t Seed = 0;  // the seat's own generator, same-sequence matches only

    // Every (NextKind, NextRot) pair SpawnPiece drew for this seat, in order; headless summaries
    // print them.
    std::vector<std::array<int32_t, 2>> Drawn;

    int32_t ComputerLevel = 0;  // the computer opponent's strength 0 … 3; 0 for a person
};

constexpr int OpponentOf(int seat) {
    return 1 - seat;
}

}  // namespace match
