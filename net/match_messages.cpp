/*
 * Holds the byte-level helpers of the match messages. These are the size table by code, the column
 * and speed-byte decoders, the packing of piece and penalty blocks, and a writer that puts out the
 * header first and pads each message to its code's size.
 */
#include "net/match_messages.h"

#include "match/penalties.h"

namespace net {

size_t MessageSize(int32_t code) {
    // The table is indexed by code. Codes 2 and 12 map to 0, like any code outside 0…22. For
    // example, code 5 gives 324.
    static constexpr std::array<uint16_t, 23> Sizes = {
        12, 12, 0, 16, 12, 324, 40, 16, 12, 32, 12, 12, 0, 8, 8, 8, 8, 8, 16, 16, 16, 16, 20};
    return code >= 0 && code < static_cast<int32_t>(Sizes.size()) ? Sizes[code] : 0;
}

int DecodeColumn(uint8_t byte) {
    // Bytes 201…255 become 201−256…−1, so 255 gives column −1. A byte of 200 stays 200.
    return byte > 200 ? byte - 256 : byte;
}

PieceBlock PieceBlockOf(const match::TPlayer& p) {
    // Only the low 8 bits are kept, so column −1 is sent as 255.
    const auto low = [](int32_t v) { return static_cast<uint8_t>(v & 0xFF); };
    return {low(p.PieceX),   low(p.PieceY),   low(p.PieceKind),
            low(p.PieceRot), low(p.NextKind), low(p.NextRot)};
}

PenaltyState PenaltyStateOf(const match::TPlayer& p) {
    const auto remaining = [](const match::TPena& pena) {
        return pena.Active ? pena.Remaining : uint8_t{0};
    };
    PenaltyState s{};
    s[0] = p.Ochi->Active ? 1 : 0;
    const match::TPena* lasting[] = {p.Chika.get(), p.Sema.get(),  p.Dai.get(),     p.Kura.get(),
                                     p.Haya.get(),  p.Mushi.get(), p.Gokyukei.get()};
    for (size_t i = 0; i < 7; ++i) s[i + 1] = remaining(*lasting[i]);
    // The well width is sent only while the narrow penalty is active.
    s[8] = p.Sema->Active ? static_cast<uint8_t>(p.WellWidth) : 0;
    return s;
}

int SpeedIntervalOf(uint8_t lowByte) {
    // The ten intervals have distinct low bytes. For example, 333 = 256 + 77 gives 77, and 433
    // gives 177.
    for (int interval = 333; interval <= 1233; interval += 100)
        if ((interval & 0xFF) == lowByte) return interval;
    return 0;
}

void WritePieceBlock(platform::ByteWriter& w, const PieceBlock& b) {
    for (uint8_t v : {b.x, b.y, b.kind, b.rot, b.nextKind, b.nextRot}) w.U8(v);
}

void ReadPieceBlock(platform::ByteReader& r, PieceBlock& b) {
    for (uint8_t* v : {&b.x, &b.y, &b.kind, &b.rot, &b.nextKind, &b.nextRot}) r.U8(*v);
}

void WriteAction(platform::ByteWriter& w, const ActionBlock& a) {
    for (uint8_t v : {a.slot, a.remaining, a.parameter, a.returns}) w.U8(v);
}

void ReadAction(platform::ByteReader& r, ActionBlock& a) {
    for (uint8_t* v : {&a.slot, &a.remaining, &a.parameter, &a.returns}) r.U8(*v);
}

MessageWriter::MessageWriter(MessageCode code, uint8_t counter) : code_(code) {
    w_.I32(code);
    w_.U8(counter);
    // The counter is written twice, filling header bytes 4 and 5.
    w_.U8(counter);
}

std::vector<uint8_t> MessageWriter::Finish() {
    const size_t size = MessageSize(code_);
    // A shorter body is zero-padded up to the code's size. For example, code 13 with one body byte
    // gets 6 + 1 + 1 padding = 8 bytes.
    if (w_.Bytes().size() < size) w_.Zeros(size - w_.Bytes().size());
    return w_.Take();
}

}  // namespace net
