#pragma once
// Small match fixtures: a seeded Match with both seats in play, wells written as ASCII art, and a
// recorder for everything the engine tells the rest of the game.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "match/clearing.h"
#include "match/match.h"
#include "match/motion.h"
#include "match/penalties.h"
#include "match/player.h"
#include "platform/random.h"

namespace testwell {

// Records the engine's calls to the rest of the game, in order.
class RecordingEvents : public match::MatchEvents {
public:
    std::vector<std::string> Sounds;
    int PausePictures = 0, ReplayChecks = 0, GameSets = 0, Freezes = 0;

    void PlaySound(std::string_view name) override { Sounds.emplace_back(name); }
    void ShowPausePicture() override { ++PausePictures; }
    void MarkReplayForCheck() override { ++ReplayChecks; }
    void GameSet() override { ++GameSets; }
    void Freeze() override { ++Freezes; }

    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& s : Sounds) n += s == name;
        return n;
    }
};

// Test key codes: seat 0 presses 'A' + action, seat 1 'I' + action (never Space or '1').
constexpr uint16_t KeyOf(int seat, int action) {
    return static_cast<uint16_t>((seat == 0 ? 'A' : 'I') + action);
}

// Empties the seat's well inside a full-width frame, exactly as a seat reset leaves it.
inline void EmptyWell(match::TPlayer& p) {
    using namespace match;
    p.WellWidth = 10;
    for (int c = 0; c < GridColumns; ++c) {
        for (int r = 0; r < GridRows; ++r) {
            bool frame = c == 0 || c == 11 || r == 0 || r == FloorRow;
            uint8_t code = CellEmpty;
            if (c == 0 || c == 11) code = CellFrameWall;
            if (r == 0 || r == FloorRow) code = CellFrameEdge;
            if (c == 0 && r == 0) code = CellCornerTopLeft;
            if (c == 11 && r == 0) code = CellCornerTopRight;
            if (c == 0 && r == FloorRow) code = CellCornerBottomLeft;
            if (c == 11 && r == FloorRow) code = CellCornerBottomRight;
            p.Well[c][r] = code;
            p.Solid[c][r] = frame ? 1 : 0;
        }
    }
    p.BombNear = {};
    p.Blasted = {};
    p.RowMarks = {};
}

// Cell code of one ASCII art character: '.' empty, 'K' skull, 'B' bomb, '|' wall, '0'…'9' that
// code, anything else an ordinary block (code 1).
inline uint8_t CodeOfChar(char ch) {
    switch (ch) {
        case '.':
            return match::CellEmpty;
        case 'K':
            return match::CellSkull;
        case 'B':
            return match::CellBomb;
        case '|':
            return match::CellFrameWall;
        default:
            break;
    }
    if (ch >= '0' && ch <= '9') return static_cast<uint8_t>(ch - '0');
    return 1;
}

inline char CharOfCode(uint8_t code) {
    switch (code) {
        case match::CellEmpty:
            return '.';
        case match::CellSkull:
            return 'K';
        case match::CellBomb:
            return 'B';
        case match::CellBlasting:
            return '*';
        case match::CellFrameWall:
            return '|';
        default:
            return '#';
    }
}

// Writes rows of ASCII art into the seat's well, the last string on row 23 and the others above
// it; each string covers columns 1, 2, … . Rows not given are empty. The derived row and column
// data and the bomb neighbourhoods are recomputed as after any change of the well.
inline void SetWell(match::Match& m, int seat, const std::vector<std::string>& rows) {
    auto& p = m.Seats[seat];
    EmptyWell(p);
    int top = 24 - static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        int r = top + static_cast<int>(i);
        for (size_t j = 0; j < rows[i].size() && j < 10; ++j) {
            uint8_t code = CodeOfChar(rows[i][j]);
            int c = static_cast<int>(j) + 1;
            p.Well[c][r] = code;
            p.Solid[c][r] = code == match::CellEmpty ? 0 : 1;
        }
    }
    match::RebuildBombNear(m, seat);
    match::RefreshRowData(m, seat);
}

// The well's rows first … 23 as ASCII art over columns 1 … 10 (locked blocks only, no piece).
inline std::vector<std::string> WellRows(const match::Match& m, int seat, int first) {
    const auto& p = m.Seats[seat];
    std::vector<std::string> out;
    for (int r = first; r <= 23; ++r) {
        std::string row;
        for (int c = 1; c <= 10; ++c) row += CharOfCode(p.Well[c][r]);
        out.push_back(row);
    }
    return out;
}

// Locked blocks in the playable cells.
inline int SolidCells(const match::TPlayer& p) {
    int n = 0;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 23; ++r) n += p.Solid[c][r];
    return n;
}

// Makes `kind` in `rot` the seat's falling piece with its box at (x, y).
inline void PlacePiece(match::Match& m, int seat, int kind, int rot, int x, int y) {
    auto& p = m.Seats[seat];
    match::LoadKind(m, seat, kind);
    p.PieceKind = kind;
    p.PieceRot = rot;
    p.PieceX = x;
    p.PieceY = y;
    p.State = match::Playing;
    p.DropActive = false;
}

// A seeded two-seat match with both seats alive and playing on empty wells. Nothing is drawn from
// the generator while setting up, so a test's first draw is the first draw after `seed`.
struct MatchFixture {
    platform::RandomGenerator Random;
    RecordingEvents Events;
    match::Match Match{Random};

    explicit MatchFixture(uint32_t seed = 1) {
        Random.RandSeed = seed;
        Match.Events = &Events;
        Match.OptionFlags = match::OptionSound;
        for (int a = 0; a < 8; ++a)
            for (int s = 0; s < 2; ++s) Match.KeyBindings[a][s] = KeyOf(s, a);
        for (int s = 0; s < 2; ++s) {
            match::CreateSeatPenalties(Match, s);
            auto& p = Match.Seats[s];
            EmptyWell(p);
            match::RebuildBombNear(Match, s);
            match::RefreshRowData(Match, s);
            p.State = match::Playing;
            p.Alive = true;
            p.Lives = Match.InitialLives;
            p.LivesShown = static_cast<int8_t>(p.Lives);
            p.FallInterval = p.FallTimer = 3000;
            p.MarkTimer = 60000;
            p.Seed = static_cast<int32_t>(seed);
            PlacePiece(Match, s, 6, 0, 3, 4);
            p.NextKind = 6;
        }
    }
    match::TPlayer& Seat(int s) { return Match.Seats[s]; }
};

}  // namespace testwell
