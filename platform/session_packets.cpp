// The packets of a session. Every packet starts with its kind byte; numbers are little-endian;
// a name is a short string: a length byte, the Shift-JIS bytes, zeros to the end of its slot.
//
// The application identifier is {0FE9917D-56ED-49C9-AA2A-965C1739F401} written as its 16 bytes in
// the order the text shows them: 0F E9 91 7D 56 ED 49 C9 AA 2A 96 5C 17 39 F4 01.
//
// Hello, joiner → host, the first packet on a new link (63 bytes)
//   0   1   'H'
//   1  16   application identifier
//  17   2   protocol version
//  19  11   the joiner's player name (at most 10 bytes)
//  30  33   the session name the joiner expects (at most 32 bytes), or empty
//
// Welcome, host → joiner, the joiner is in (71 bytes)
//   0   1   'W'
//   1  16   application identifier
//  17   2   protocol version
//  19   4   the joiner's player identifier
//  23   4   the host's player identifier
//  27  11   the host's player name
//  38  33   the session name
//
// Refusal, host → joiner, followed by the host's goodbye (20 bytes)
//   0   1   'R'
//   1  16   application identifier
//  17   2   protocol version
//  19   1   reason: 1 another program or version, 2 the session is full
//
// Message, either way, only after the welcome (5 … 4096 bytes)
//   0   1   'M'
//   1   n   the game's message, 4 bytes or more
//
// Query, to an address outside any link: what session is there? (19 bytes)
//   0   1   'Q'
//   1  16   application identifier
//  17   2   protocol version
//
// Answer to a query, back to where it came from (53 + 11 × count bytes)
//   0   1   'A'
//   1  16   application identifier
//  17   2   protocol version
//  19  33   the session name
//  52   1   count of players, at most 2
//  53  11   each player's name, the host first
#include "platform/session_packets.h"

#include <algorithm>
#include <array>

#include "platform/bytes.h"
#include "platform/sjis.h"

namespace platform {

namespace {

constexpr std::array<uint8_t, 16> ApplicationId{0x0F, 0xE9, 0x91, 0x7D, 0x56, 0xED, 0x49, 0xC9,
                                                0xAA, 0x2A, 0x96, 0x5C, 0x17, 0x39, 0xF4, 0x01};
constexpr size_t PlayerSlot = MaxPlayerNameBytes + 1;
constexpr size_t SessionSlot = MaxSessionNameBytes + 1;
constexpr size_t MaxAnswerPlayers = 2;

void WriteHead(ByteWriter& out, PacketKind kind) {
    out.U8(static_cast<uint8_t>(kind));
    for (uint8_t b : ApplicationId) out.U8(b);
    out.U16(SessionProtocolVersion);
}

// Reads the kind, identifier and version; false when the packet is not of this kind at all.
// ours tells whether identifier and version are ours.
bool ReadHead(ByteReader& in, PacketKind kind, bool& ours) {
    uint8_t k = 0;
    if (!in.U8(k) || k != static_cast<uint8_t>(kind)) return false;
    ours = true;
    for (uint8_t b : ApplicationId) {
        uint8_t got = 0;
        in.U8(got);
        ours = ours && got == b;
    }
    uint16_t version = 0;
    in.U16(version);
    ours = ours && version == SessionProtocolVersion;
    return !in.Short();
}

void WriteName(ByteWriter& out, const std::string& utf8, size_t slot) {
    out.ShortString(NameToWire(utf8, slot - 1), slot);
}

std::string ReadName(ByteReader& in, size_t slot) {
    std::string sjis;
    in.ShortString(sjis, slot);
    return NameFromWire(sjis);
}

std::string ReplaceControlBytes(std::string text) {
    for (char& c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) c = '?';
    }
    return text;
}

}  // namespace

std::string NameToWire(const std::string& utf8, size_t maxBytes) {
    return ReplaceControlBytes(Utf8ToSjis(CutToSjisBytes(utf8, maxBytes)));
}

std::string NameFromWire(const std::string& sjis) {
    // Control bytes never stand for part of a Shift-JIS character, so they go before converting.
    return ReplaceControlBytes(SjisToUtf8(ReplaceControlBytes(sjis)));
}

std::vector<uint8_t> EncodeHello(const std::string& playerName, const std::string& sessionName) {
    ByteWriter out;
    WriteHead(out, PacketKind::Hello);
    WriteName(out, playerName, PlayerSlot);
    WriteName(out, sessionName, SessionSlot);
    return out.Take();
}

std::optional<HelloPacket> DecodeHello(std::span<const uint8_t> packet) {
    ByteReader in(packet);
    HelloPacket hello;
    if (!ReadHead(in, PacketKind::Hello, hello.compatible)) return std::nullopt;
    hello.playerName = ReadName(in, PlayerSlot);
    hello.sessionName = ReadName(in, SessionSlot);
    if (in.Short()) hello.compatible = false;
    return hello;
}

std::vector<uint8_t> EncodeWelcome(const WelcomePacket& welcome) {
    ByteWriter out;
    WriteHead(out, PacketKind::Welcome);
    out.U32(welcome.joinerId);
    out.U32(welcome.hostId);
    WriteName(out, welcome.hostName, PlayerSlot);
    WriteName(out, welcome.sessionName, SessionSlot);
    return out.Take();
}

std::optional<WelcomePacket> DecodeWelcome(std::span<const uint8_t> packet) {
    ByteReader in(packet);
    bool ours = false;
    if (!ReadHead(in, PacketKind::Welcome, ours) || !ours) return std::nullopt;
    WelcomePacket welcome;
    in.U32(welcome.joinerId);
    in.U32(welcome.hostId);
    welcome.hostName = ReadName(in, PlayerSlot);
    welcome.sessionName = ReadName(in, SessionSlot);
    if (in.Short()) return std::nullopt;
    return welcome;
}

std::vector<uint8_t> EncodeRefusal(RefusalReason reason) {
    ByteWriter out;
    WriteHead(out, PacketKind::Refusal);
    out.U8(static_cast<uint8_t>(reason));
    return out.Take();
}

std::optional<RefusalReason> DecodeRefusal(std::span<const uint8_t> packet) {
    ByteReader in(packet);
    bool ours = false;
    uint8_t reason = 0;
    // A refusal from another version still counts: it is why we cannot join.
    if (!ReadHead(in, PacketKind::Refusal, ours) || !in.U8(reason)) return std::nullopt;
    return reason == static_cast<uint8_t>(RefusalReason::Full) ? RefusalReason::Full
                                                               : RefusalReason::Incompatible;
}

std::vector<uint8_t> EncodeMessage(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> packet{static_cast<uint8_t>(PacketKind::Message)};
    packet.insert(packet.end(), bytes.begin(), bytes.end());
    return packet;
}

std::optional<std::span<const uint8_t>> MessageBody(std::span<const uint8_t> packet) {
    if (packet.empty() || packet[0] != static_cast<uint8_t>(PacketKind::Message) ||
        packet.size() > MaxSessionPacket)
        return std::nullopt;
    return packet.subspan(1);
}

std::vector<uint8_t> EncodeQuery() {
    ByteWriter out;
    WriteHead(out, PacketKind::Query);
    return out.Take();
}

bool IsQuery(std::span<const uint8_t> packet) {
    ByteReader in(packet);
    bool ours = false;
    return ReadHead(in, PacketKind::Query, ours) && ours && in.Remaining() == 0;
}

std::vector<uint8_t> EncodeAnswer(const std::string& sessionName,
                                  const std::vector<std::string>& players) {
    ByteWriter out;
    WriteHead(out, PacketKind::Answer);
    WriteName(out, sessionName, SessionSlot);
    const size_t count = std::min(players.size(), MaxAnswerPlayers);
    out.U8(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) WriteName(out, players[i], PlayerSlot);
    return out.Take();
}

std::optional<SessionListing> DecodeAnswer(std::span<const uint8_t> packet) {
    ByteReader in(packet);
    bool ours = false;
    if (!ReadHead(in, PacketKind::Answer, ours) || !ours) return std::nullopt;
    SessionListing listing;
    listing.status = SessionListing::Status::Found;
    listing.SessionName = ReadName(in, SessionSlot);
    uint8_t count = 0;
    in.U8(count);
    for (size_t i = 0; i < std::min<size_t>(count, MaxAnswerPlayers); ++i)
        listing.Players.push_back(ReadName(in, PlayerSlot));
    if (in.Short()) return std::nullopt;
    return listing;
}

}  // namespace platform
