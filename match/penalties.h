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
class TKura : public TPena { using TPena::TPena; };
class TGokyukei : public TPena { using TPena::TPena; };
class TSema : public TPena { using TPena::TPena; };
class TDance : public TPena { using TPena::TPena; };
class TDai : public TPena { using TPena::TPena; };
class THaya : public TPena { using TPena::TPena; };

}  // namespace match
