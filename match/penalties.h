#pragma once
#include <cstdint>
#include <string>

namespace match {

struct Match;

// Base of the thirteen attacks a seat can suffer. Each seat owns one object of every class; an
// attack switches on or fires the victim's own object.
class TPena {
public:
    TPena(Match& owner, uint8_t range, std::string label);
    virtual ~TPena() = default;

    Match& Owner;
    std::string Label;  // shown in the penalty list; empty for the five one-shot actions
    bool Active = false;
    bool Fire = false;
    bool Armed = false;
    uint8_t Remaining = 0;  // units of 10 descent points
    uint8_t Strong = 0;
    uint8_t Range = 0;

    void Clear();
};

class TPenaMove : public TPena { using TPena::TPena; };
class TPenaRotate : public TPena { using TPena::TPena; };
class TPenaBlockChange : public TPena { using TPena::TPena; };
class TPochi : public TPena { using TPena::TPena; };
class TChika : public TPena { using TPena::TPena; };
class TOchi : public TPena { using TPena::TPena; };
class TMushi : public TPena { using TPena::TPena; };
class TKura : public TPena {
public:
    using TPena::TPena;
    int8_t LightColumn = 1, LightRow = 0, LightDir = 1;
    long double LightTimer = 0;
    // Where the light was drawn last; only the view reads and writes these, to erase it.
    int8_t LastLightColumn = 0, LastLightRow = 0;
};
class TGokyukei : public TPena { using TPena::TPena; };
class TSema : public TPena { using TPena::TPena; };
class TDance : public TPena { using TPena::TPena; };
class TDai : public TPena { using TPena::TPena; };
class THaya : public TPena { using TPena::TPena; };

}  // namespace match

// The per-tick firing, the attacks sent by clears and score, returns, passing and wearing off.
namespace match {

void CreateSeatPenalties(Match& match, int seat);  // start-up: the seat's thirteen objects
void FireOne(Match& match, int seat);
void CarryOutReturn(Match& match, int seat);
void PassArmed(Match& match, int seat);
void ApplyClearEffect(Match& match, int victim, int rows);
void RandomWeakAttack(Match& match, int victim);
void SpendDescent(Match& match, int seat);
void RestCount(Match& match, int seat, int points);
void ResetSeatPenalties(Match& match, int seat);
void ClearAllPenalties(Match& match, int seat);
void DarkStep(Match& match, int seat);
void DarkRow(Match& match, int seat);

}  // namespace match
