#include <algorithm>

#include "ai/tai.h"
#include "match/motion.h"
#include "match/penalties.h"
#include "match/pieces.h"

// Steering: once per action step one key of the seat's own bindings goes into PendingKey, as a
// player's key press would arrive. A move key is written before the move is tested, so a blocked
// move still spends its key.
namespace ai {

using match::Match;
using match::TPlayer;

namespace {

enum PathMove : uint8_t { PathRight = 0, PathLeft = 1, PathTurn = 2, PathDrop = 3 };

// The path search tries these steps from every place, in this order.
struct PathStep {
    int8_t column, turn;
    uint8_t move;
};
constexpr PathStep kPathSteps[] = {{0, 1, PathTurn}, {1, 0, PathRight}, {-1, 0, PathLeft}};

void Press(Match& m, int seat, int action) {
    m.Seats[seat].PendingKey = m.KeyBindings[action][seat];
}

// Whether the seat's piece fits with its box at (column, row) in `rotation`, by the same rule as
// the seat's own moves.
bool FitsAt(const TPlayer& p, int rotation, int column, int row) {
    if (!p.PieceCells) return false;
    for (const match::PieceCell& cell : p.PieceCells->rotations[rotation & 3]) {
        const int c = column + cell.dx, r = row + cell.dy;
        if (c < 1 || c > p.WellWidth || r < 1 || r > 23) return false;
        if (p.Solid[c][r] == 1) return false;
    }
    return true;
}

// The rules keep a skull or swap key pending while the opponent is dying or wiping, and retry it
// every tick; written then, it would hold the seat's hands until the opponent is back.
bool HeldBackByTheRules(const Match& m, int seat, uint16_t key) {
    const TPlayer& o = m.Seats[match::OpponentOf(seat)];
    const bool away = o.State == match::Dying || o.State == match::Wiping;
    const bool aimed = key == m.KeyBindings[match::ActionSkullItem][seat] ||
                       key == m.KeyBindings[match::ActionSwapItem][seat];
    return away && aimed && m.Seats[seat].Items > 0;
}

}  // namespace

void TAI::ActionStep(Match& m, int seat) {
    TPlayer& p = m.Seats[seat];
    if (waitTicks > 0) {
        --waitTicks;
        return;
    }
    // An item key the rules would hold back stays queued while the piece is steered on.
    if (planReady && !queuedKeys.empty() && !HeldBackByTheRules(m, seat, queuedKeys.front())) {
        p.PendingKey = queuedKeys.front();
        queuedKeys.erase(queuedKeys.begin());
        if (queuedKeys.empty()) ResetPlan();
        return;
    }
    if (planReady && pathMode) {
        FollowPath(m, seat);
        return;
    }
    const bool resting = p.Gokyukei->Active;
    if (dropOnArrival) {
        Press(m, seat, match::ActionHardDrop);
        dropOnArrival = 0;
    }
    if (targetRotation != p.PieceRot) {
        // Resting, the turn key would be refused, so the plan is made again for the rotation the
        // piece has; the opponent turns the piece by hand all the same, which the rest penalty
        // does not stop.
        if (resting) ResetPlan();
        if (match::TurnPiece(m, seat)) return;
    }
    if (targetColumn == p.PieceX) {
        if (resting) {
            Press(m, seat, match::ActionSoftDrop);
        } else if (planReady) {
            Press(m, seat, match::ActionHardDrop);
            ResetPlan();
        }
        return;
    }
    if (planReady && reachMin[p.PieceRot & 3] >= reachMax[p.PieceRot & 3]) {
        Press(m, seat, match::ActionHardDrop);
        ResetPlan();
        return;
    }
    const int dx = targetColumn > p.PieceX ? 1 : -1;
    Press(m, seat, dx > 0 ? match::ActionRight : match::ActionLeft);
    if (match::PieceFits(m, seat, dx, 0)) {
        if (p.PieceX + dx == targetColumn) dropOnArrival = 1;
        return;
    }
    if (!planReady || pathMode) return;
    if (!PathSearch(m, seat)) {
        Press(m, seat, match::ActionHardDrop);
        ResetPlan();
    }
}

// A depth-first search over (column, rotation) at the piece's row for a way round whatever
// blocks the direct approach. From each place it tries a turn, a step right, then a step left,
// and keeps the first way that reaches the target, however long: that is how the opponent's hands
// wander round an overhang. It starts from where the piece is, since the step towards the target
// was just found blocked. Every step right or left that fits widens the reach of its rotation, so
// a later plan keeps to columns the piece can get to. The moves are stored last first, as Follow
// path takes them from the end.
bool TAI::PathSearch(Match& m, int seat) {
    const TPlayer& p = m.Seats[seat];
    visited = {};
    path.clear();
    for (int r = 0; r < 4; ++r) reachMin[r] = reachMax[r] = p.PieceX;
    if (p.PieceX < -3 || p.PieceX > 10) return false;
    visited[p.PieceX + 3][p.PieceRot & 3] = 1;

    auto from = [&](auto& self, int column, int rotation) -> bool {
        for (const PathStep& step : kPathSteps) {
            const int c = column + step.column, r = (rotation + step.turn) & 3;
            if (c < -3 || c > 10 || visited[c + 3][r]) continue;
            visited[c + 3][r] = 1;
            if (!FitsAt(p, r, c, p.PieceY)) continue;
            if (step.move == PathRight) reachMax[r] = std::max<int32_t>(reachMax[r], c);
            if (step.move == PathLeft) reachMin[r] = std::min<int32_t>(reachMin[r], c);
            const bool arrived = c == targetColumn && r == targetRotation;
            if (arrived) path.push_back(PathDrop);
            if (arrived || self(self, c, r)) {
                path.push_back(step.move);
                return true;
            }
        }
        return false;
    };
    if (!from(from, p.PieceX, p.PieceRot & 3)) return false;
    pathMode = 1;
    return true;
}

void TAI::FollowPath(Match& m, int seat) {
    if (path.empty()) {
        ResetPlan();
        return;
    }
    const uint8_t move = path.back();
    path.pop_back();
    switch (move) {
        case PathRight:
            Press(m, seat, match::ActionRight);
            break;
        case PathLeft:
            Press(m, seat, match::ActionLeft);
            break;
        case PathTurn:
            Press(m, seat, match::ActionTurn);
            break;
        default:
            Press(m, seat, match::ActionHardDrop);
            ResetPlan();
            pathMode = 0;
            path.clear();
            ResetReach(m, seat, m.Seats[seat].PieceKind);
            break;
    }
}

// The box columns each rotation of `kind` can take between the walls.
void TAI::ResetReach(const Match& m, int seat, int kind) {
    const int W = m.Seats[seat].WellWidth;
    for (int r = 0; r < 4; ++r) {
        const TShape& shape = shapes[kind >= 0 && kind < match::PieceKinds ? kind : 0][r];
        reachMin[r] = 1 - shape.leftOffset;
        reachMax[r] = W - shape.extent - shape.leftOffset + 1;
    }
}

}  // namespace ai
