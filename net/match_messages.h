#pragma once
// The match messages between two machines. Every message starts with the same 6-byte header and
// has one fixed size per code; all numbers are little-endian.
//
// Header (every message)
//   0  4  int32  code (MessageCode)
//   4  1  u8     sender's message counter, raised by 1 (mod 256) before every message
//   5  1  u8     the same counter again (receivers read neither byte)
//
// Piece block (6 bytes): the low 8 bits of PieceX, PieceY, PieceKind, PieceRot, NextKind,
//   NextRot. A column byte above 200 is the negative column byte − 256 (255 is column −1).
// Penalty state (9 bytes): 0 drop penalty active (0/1); 1 near, 2 narrow, 3 big, 4 dark,
//   5 speed, 6 ignore, 7 rest: Remaining when active, else 0; 8 WellWidth under the narrow
//   penalty, else 0.
// Action block (4 bytes), a penalty handed over: 0 slot 6 … 12 (0 none); 1 Remaining; 2 the low
//   8 bits of the class parameter (near SpawnY, narrow WellWidth, ignore Level, speed
//   FallInterval, else 0); 3 the sender's PendingReturns.
//
// code size body (offsets from the start of the message)
//  0   12  6 piece block (column 3, row 4)                       ready for the match
//  1   12  6 PieceX, 7 PieceY, 8 PieceRot, 9 PieceKind            the piece moved or turned
//  3   16  6 PieceKind, 7 PieceRot, 8 NextKind, 9 NextRot,        new life or new round
//          10 drop penalty active, 11 highest marked row, 12 Lives (signed)
//  4   12  6 piece block                                          a piece was dealt
//  5  324  6 piece block; 12 the 300 Well codes, index column × 25 + row; 312 penalty state
//                                                                 the well after a clear
//  6   40  6 rows cleared 1 … 4, 7 kills, 8 self-kills, 9 action block, 13 the 24 RowMarks
//          bytes, 37 extra-life clear, 38 four rows cleared      a clear
//  7   16  6 penalty state                                        the penalties changed
//  8   12  as code 1                                              the piece locked
//  9   32  6 the 24 RowMarks bytes                                the row marks changed
// 10   12  6 action block                                         a penalty passed over
// 11   12  6 piece block                                          the seat died
// 13    8  6 overshoot (lines cleared beyond the round's end)     the round was completed
// 14    8  6 Lives (signed)                                       the lives blink ended
// 15    8  —                                                      lives below zero
// 16    8  6 lives settled to (signed)                            answer to 15
// 17    8  —                                                      the sender lost the match
// 18   16  6 piece block, 12 Items (int32)                        swap-next item used
// 19   16  as 18                                                  answer to 18
// 20   16  as 18                                                  skull item used
// 21   16  as 18                                                  answer to 20
// 22   20  8 column (int32), 12 row (int32), 16 cell code         a cell blown up
// Codes 2 and 12 do not occur. A message whose length is not its code's size is ignored whole.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "match/match.h"
#include "platform/bytes.h"

namespace net {

enum MessageCode : int32_t {
    MsgReady = 0,
    MsgPosition = 1,
    MsgSeatReset = 3,
    MsgSpawn = 4,
    MsgWell = 5,
    MsgClear = 6,
    MsgPenalties = 7,
    MsgLock = 8,
    MsgMarks = 9,
    MsgPass = 10,
    MsgDeath = 11,
    MsgRoundEnd = 13,
    MsgLives = 14,
    MsgLivesOverdrawn = 15,
    MsgLivesSettled = 16,
    MsgGameSet = 17,
    MsgSwapAsk = 18,
    MsgSwapAnswer = 19,
    MsgSkullAsk = 20,
    MsgSkullAnswer = 21,
    MsgBlast = 22,
};
constexpr size_t HeaderSize = 6;

// The size of a message of the code, header included; 0 for a code that does not occur.
size_t MessageSize(int32_t code);

struct PieceBlock {
    uint8_t x = 0, y = 0, kind = 0, rot = 0, nextKind = 0, nextRot = 0;
};
using PenaltyState = std::array<uint8_t, 9>;
struct ActionBlock {
    uint8_t slot = 0, remaining = 0, parameter = 0, returns = 0;
};

// A column byte back to its column: above 200 it stood for a negative column.
int DecodeColumn(uint8_t byte);
PieceBlock PieceBlockOf(const match::TPlayer& p);
PenaltyState PenaltyStateOf(const match::TPlayer& p);
// The speed penalty's interval from its low byte: the ten intervals 333 … 1233 have distinct
// low bytes. 0 for a byte that is none of them.
int SpeedIntervalOf(uint8_t lowByte);

void WritePieceBlock(platform::ByteWriter& w, const PieceBlock& b);
void ReadPieceBlock(platform::ByteReader& r, PieceBlock& b);
void WriteAction(platform::ByteWriter& w, const ActionBlock& a);
void ReadAction(platform::ByteReader& r, ActionBlock& a);

// A message under way: the header written, the body to follow; Finish pads to the code's size.
class MessageWriter {
public:
    MessageWriter(MessageCode code, uint8_t counter);
    platform::ByteWriter& Body() { return w_; }
    std::vector<uint8_t> Finish();

private:
    MessageCode code_;
    platform::ByteWriter w_;
};

}  // namespace net
