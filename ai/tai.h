#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "ai/shape_table.h"
#include "match/match.h"

// The computer opponent "duvor". It never moves a piece by itself: once per action step it writes
// one of the seat's own bound keys into PendingKey, as a player's key press would arrive, and only
// while steering straight to its target does it turn the piece with TurnPiece. Between action
// steps it plans, one stage per tick: the first stage scores every reachable placement of the
// current piece, each later stage looks one piece ahead for one finalist.
namespace ai {

// One placement and its cost (lower is better). The two counts are the completed rows with an odd
// number of skulls outside and inside the seat's row marks; a look-ahead record starts with its
// parent finalist's counts.
struct TCandidate {
    int32_t column = 0;  // well column of the piece box's column 0
    int32_t rotation = 0;
    int32_t cost = 0;
    int32_t skullRowsPlain = 0;
    int32_t skullRowsMarked = 0;
};

// The planner's own copy of a well, refreshed at every planning step; a look-ahead stage plays
// its finalist into it first. H and H2 in the comments are ColumnTop and BombTop.
struct TWorkWell {
    match::Grid Solid{};
    std::array<uint8_t, 11> ColumnTop{};  // columns 1 … 10; 24 = empty
    std::array<uint8_t, 11> BombTop{};    // columns 1 … 10; 24 = no bomb neighbour
    std::array<uint8_t, 24> RowSkulls{};  // rows 1 … 23
    std::array<uint8_t, 24> RowFill{};
};

// Situation flags, recomputed at every planning step for the seat against its opponent.
enum Situation : uint16_t {
    SituationOpponentHigh = 0x0001,       // the opponent's stack is high or it is hampered
    SituationReturnMild = 0x0004,         // a penalty on us: clearing a marked row would help
    SituationReturnWanted = 0x0008,       // … clearly, and marks are worth buying
    SituationReturnUrgent = 0x0010,       // … urgently
    SituationSaveMarksLight = 0x0020,     // nothing to send back: spare the marked rows a little
    SituationSaveMarks = 0x0040,          // … more
    SituationSaveMarksHard = 0x0080,      // … at almost any price
    SituationDanger = 0x0100,             // our stack is high
    SituationCaution = 0x0200,            // our stack is getting high
    SituationLastLifeSkull = 0x0400,      // one life left and a skull piece to place
    SituationOwnKillRow = 0x0800,         // we can complete a marked row with a lone skull
    SituationWellShallow = 0x1000,        // a well for the bar, not quite deep enough
    SituationWellReady = 0x2000,          // a deep well waiting for the bar
    SituationOpponentKillRow = 0x4000,    // the opponent can complete such a row
    SituationOpponentMarkedRow = 0x8000,  // the opponent has a nearly full marked row
};

class TAI {
public:
    uint8_t enabled = 0;  // acts only while set: cleared at death, set at every life start
    TShapeTable shapes{};
    uint8_t planReady = 0;  // a final target (or a list of special keys) has been chosen
    int32_t period = 0;     // ticks between two action steps
    int32_t countdown = 0;  // ticks to the next action step
    // steps[i] = H[i+1] − H[i] for i = 1 … 9; the left wall reads as flat ground, the right wall
    // as a four-row cliff.
    std::array<int32_t, 11> steps{};
    uint16_t situation = 0;
    int8_t targetColumn = 0;
    uint8_t targetRotation = 0;
    std::array<int32_t, 4> reachMin{}, reachMax{};  // box columns the piece can take per rotation
    std::vector<uint8_t> path;                      // followed from its end
    std::array<std::array<uint8_t, 4>, 14> visited{};  // [column + 3][rotation]
    uint8_t pathMode = 0;
    uint8_t dropOnArrival = 0;
    int32_t level = 0;  // strength 0 … 3
    TWorkWell work;
    std::vector<TCandidate> finalists;
    int32_t stage = 0;  // 0 before the first stage, then the finalist whose look-ahead runs next
    int32_t wellWidth = 10;
    int32_t evalKind = 0;
    int32_t finalistLimit = 8;
    std::vector<TCandidate> candidates;
    std::vector<uint16_t> queuedKeys;
    int32_t waitTicks = 0;
    int32_t replanDelay = 0;
    int32_t specialRow = 0;  // the marked row behind SituationOwnKillRow

    explicit TAI(int strength) : shapes(BuildShapeTable()), level(strength) {}

    void StartMatch(match::Match& m, int seat);
    void StartLife(match::Match& m, int seat);
    void Tick(match::Match& m, int seat);
    void PlanningStep(match::Match& m, int seat);
    void SimulateDrop(const TCandidate& finalist, int kind);
    void SelectFinalists();
    void ChooseTarget(match::Match& m, int seat);
    int LandingRow(int kind, int rotation, int column, bool& bombLanding) const;
    void ActionStep(match::Match& m, int seat);
    bool PathSearch(match::Match& m, int seat);
    void FollowPath(match::Match& m, int seat);
    void ResetPlan();
    void Disturb(match::Match& m);
    void ResetReach(const match::Match& m, int seat, int kind);
    void AdjustPeriod(int delta);

    // Planning helpers: the working copy, the situation and the cost of placements.
    void RefreshWork(const match::Match& m, int seat);
    void ComputeSteps();
    void ComputeSituation(match::Match& m, int seat);
    // Appends one record per placement of `kind` to candidates; parent is the finalist whose
    // look-ahead this is, or none in the first stage. Returns false when a special action was
    // queued and the evaluation ended early.
    bool EvaluatePlacements(const match::Match& m, int seat, int kind, const TCandidate* parent);
    int WellColumn(int deepest) const;
};

// The lowest and highest period of a strength; the pace drifts between them during a match.
struct TPace {
    int32_t low, high;
};
TPace PaceBounds(int level);

}  // namespace ai
