#pragma once
#include <cstdint>
#include <string>

namespace match {

struct Match;

// Base of the thirteen attacks a seat can suffer. Each seat owns one object of every class; an
// attack switches on or fires the victim's own object. Five classes are one-shot actions on the
// falling piece; eight are lasting penalties with a label that wear off as the victim moves
// pieces down (Remaining counts units of 10 descent points).
class TPena {
public:
    TPena() = default;
    virtual ~TPena() = default;
    TPena(const TPena&) = delete;
    TPena& operator=(const TPena&) = delete;

    Match* Owner = nullptr;
    std::string Label;  // shown in the penalty list; empty for the five one-shot actions
    bool Active = false;
    bool Fire = false;   // act at the seat's next firing tick
    bool Armed = false;  // pass to the opponent at the next passing tick
    uint8_t Remaining = 0;
    uint8_t Strong = 0;  // argument of Activate when fired: 1 the strong variant of a clear attack
    uint8_t Range = 0;   // random range of the length added when the opponent returns it

    // The attack arrives at seat, which owns the object.
    virtual void Activate(int seat, int strong) = 0;
    // Switch the lasting penalty on with its class parameter.
    virtual void Start(int seat, int value, int remaining);
    void SetRemaining(int value);
    // Switch off; overrides call this first.
    virtual void Finish(int seat);
    // Move the penalty from seat to its opponent.
    virtual void Reflect(int seat) = 0;

    void Create(Match& owner, uint8_t range, std::string label);
    void Clear();  // Armed is left alone: a reset decides that separately
    // Back to the state the object was created in, subclass fields included.
    virtual void Renew();

protected:
    Match& M() { return *Owner; }
    // The lasting penalties' Reflect: add to the opponent's object or start it there with
    // value, then finish here.
    void ReflectLasting(int seat, TPena& theirs, int value);
};

// The five one-shot actions on the falling piece.
// Block change: the falling piece becomes another kind.
class TPenaBlockChange : public TPena {
public:
    void Activate(int seat, int strong) override;
    void Reflect(int) override {}
};
// Move: the falling piece is pushed Shift columns sideways.
class TPenaMove : public TPena {
public:
    int32_t Shift = 0;  // columns, signed
    void Activate(int seat, int strong) override;
    void Renew() override;
    void Reflect(int) override {}
};
// Rotate: the falling piece is turned once.
class TPenaRotate : public TPena {
public:
    void Activate(int seat, int strong) override;
    void Reflect(int) override {}
};
// Dance: the piece is changed and pushed up to five columns either way.
class TDance : public TPena {
public:
    void Activate(int seat, int strong) override;
    void Reflect(int) override {}
};
// Pochi ("a push"): the falling piece is hard-dropped, Drops times in a row.
class TPochi : public TPena {
public:
    int32_t Drops = 0;  // forced hard drops still to come
    void Activate(int seat, int strong) override;
    void Renew() override;
    void Reflect(int) override {}
};

// The eight lasting penalties ("落ペナ" … "ご休憩").
// Ochi, "落ペナ" (drop): a piece that falls more than three rows below its entry is dropped.
class TOchi : public TPena {
public:
    void Activate(int seat, int strong) override;
    void Finish(int seat) override;
    void Reflect(int seat) override;
};
// Chika, "近ペナ" (near): new pieces enter at row 5 … 15 instead of row 4.
class TChika : public TPena {
public:
    void Activate(int seat, int strong) override;
    void Start(int seat, int value, int remaining) override;
    void Finish(int seat) override;
    void Reflect(int seat) override;
};
// Kura, "暗ペナ" (dark): the well is dark but for a light that sweeps its columns.
class TKura : public TPena {
public:
    int8_t LightColumn = 0, LightRow = 0;
    int8_t LastLightColumn = 0, LastLightRow = 0;  // where the view drew the light last
    int8_t LightDir = 1;
    long double LightTimer = 0;  // ms until the light moves on
    void Activate(int seat, int strong) override;
    void Renew() override;
    void Start(int seat, int value, int remaining) override;
    void Finish(int seat) override;
    void Reflect(int seat) override;
};
// Sema, "狭ペナ" (narrow): a wall closes the well to 6 … 9 columns.
class TSema : public TPena {
public:
    void Activate(int seat, int strong) override;
    void Start(int seat, int value, int remaining) override;
    void Finish(int seat) override;
    void Reflect(int seat) override;
};
// Dai, "大ペナ" (big): a new piece may be one of the six big ones.
class TDai : public TPena {
public:
    void Activate(int seat, int strong) override;
    void Finish(int seat) override;
    void Reflect(int seat) override;
};
// Mushi, "無視ペ" (ignore): some of the seat's keys are swallowed.
class TMushi : public TPena {
public:
    uint8_t Level = 0;  // 14 … 18
    uint8_t Skip = 0;   // keys still to swallow before the next one goes through
    void Activate(int seat, int strong) override;
    void Renew() override;
    void Start(int seat, int value, int remaining) override;
    void Finish(int seat) override;
    void Reflect(int seat) override;
};
// Haya, "速ペナ" (fast): pieces fall a row every 333 … 1233 ms instead of 3000.
class THaya : public TPena {
public:
    void Activate(int seat, int strong) override;
    void Start(int seat, int value, int remaining) override;
    void Finish(int seat) override;
    void Reflect(int seat) override;
};
// Gokyukei, "ご休憩" (a rest): only right, left and soft drop keys are taken.
class TGokyukei : public TPena {
public:
    int32_t Points = 0;  // descent points not yet spent on this penalty
    void Activate(int seat, int strong) override;
    void Renew() override;
    void Start(int seat, int value, int remaining) override;
    void Finish(int seat) override;
    void Reflect(int seat) override;
};

// Slots of PenaltySlots: the order of the firing scan, of the random weak attack and of returns.
enum PenaltySlot : int {
    SlotBlockChange = 0,
    SlotMove = 1,
    SlotRotate = 2,
    SlotDance = 3,
    SlotPochi = 4,
    SlotOchi = 5,
    SlotChika = 6,
    SlotKura = 7,
    SlotSema = 8,
    SlotDai = 9,
    SlotMushi = 10,
    SlotHaya = 11,
    SlotGokyukei = 12,
};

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
// Match start, before the seats are reset: nothing of the match before carries over.
void RenewSeatPenalties(Match& match, int seat);
void DarkStep(Match& match, int seat);
void DarkRow(Match& match, int seat);
// The narrow penalty's right wall at column WellWidth + 1; everything right of it is lost.
void BuildNarrowWalls(Match& match, int seat);

}  // namespace match
