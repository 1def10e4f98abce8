#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/session.h"

namespace platform {

// The session's own packets: the handshake, the game's messages and the session query. The
// layouts are drawn in session_packets.cpp.
constexpr uint16_t SessionProtocolVersion = 1;

enum class PacketKind : uint8_t {
    Hello = 'H',
    Welcome = 'W',
    Refusal = 'R',
    Message = 'M',
    Query = 'Q',
    Answer = 'A',
};

enum class RefusalReason : uint8_t {
    Incompatible = 1,  // another program, or another version of ours
    Full = 2,          // two players are there already
};

struct HelloPacket {
    bool compatible = false;  // our application and our protocol version
    std::string playerName;   // UTF-8
    std::string sessionName;  // what the joiner expects, or empty
};

struct WelcomePacket {
    uint32_t joinerId = 0;
    uint32_t hostId = 0;
    std::string hostName;
    std::string sessionName;
};

std::vector<uint8_t> EncodeHello(const std::string& playerName, const std::string& sessionName);
// Nothing unless the packet is a whole hello; a hello of another program or version comes back
// with compatible false.
std::optional<HelloPacket> DecodeHello(std::span<const uint8_t> packet);

std::vector<uint8_t> EncodeWelcome(const WelcomePacket& welcome);
std::optional<WelcomePacket> DecodeWelcome(std::span<const uint8_t> packet);

std::vector<uint8_t> EncodeRefusal(RefusalReason reason);
std::optional<RefusalReason> DecodeRefusal(std::span<const uint8_t> packet);

std::vector<uint8_t> EncodeMessage(std::span<const uint8_t> bytes);
// The game's bytes of a message packet.
std::optional<std::span<const uint8_t>> MessageBody(std::span<const uint8_t> packet);

std::vector<uint8_t> EncodeQuery();
bool IsQuery(std::span<const uint8_t> packet);
std::vector<uint8_t> EncodeAnswer(const std::string& sessionName,
                                  const std::vector<std::string>& players);
std::optional<SessionListing> DecodeAnswer(std::span<const uint8_t> packet);

// A name as it travels: Shift-JIS, cut to maxBytes at a character boundary, control bytes
// replaced by '?'. And back to UTF-8 with the same replacement, whatever the peer sent.
std::string NameToWire(const std::string& utf8, size_t maxBytes);
std::string NameFromWire(const std::string& sjis);

}  // namespace platform
