/*
 * Builds the end-of-match JSON for headless runs. JsonString turns text into a quoted, escaped
 * literal. SeatSummaryJson opens each seat's object with the escaped name, appends the integer
 * figures from the seat's TPlayer and its LastScores entry through a small helper, and ends with
 * the list of drawn pieces.
 */
#include "match/summary.h"

#include <cstdio>

namespace match {

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", byte);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

std::string SeatSummaryJson(const Match& match, int seat) {
    const TPlayer& p = match.Seats[seat];
    const TLastScore& s = match.LastScores[seat];
    std::string out = "{\"name\":" + JsonString(p.Name);
    // Each call appends a comma, the quoted key and the decimal value. The leading comma is valid
    // because the object always opens with the name.
    auto field = [&out](const char* name, long long value) {
        out += ",\"";
        out += name;
        out += "\":";
        out += std::to_string(value);
    };
    out += ",\"computer\":";
    out += p.Computer ? "true" : "false";
    field("level", p.ComputerLevel);
    field("lives", p.Lives);
    field("score", p.Score);
    field("lines_left", p.LinesLeft);
    field("items", p.Items);
    field("kills", p.Kills);
    field("self_kills", p.SelfKills);
    field("lives_gained", p.LivesGained);
    field("four_line_clears", p.FourLineClears);
    field("three_line_clears", p.ThreeLineClears);
    field("deaths", s.Deaths);
    field("clears", s.Clears);
    field("explosions", s.Explosions);
    field("forced_drops", s.ForcedDrops);
    field("keystrokes", s.Keystrokes);
    out += ",\"drawn\":[";
    // Pairs print as [kind,rot] in draw order, separated by commas. No draws gives [].
    for (size_t i = 0; i < p.Drawn.size(); ++i) {
        if (i) out += ',';
        out += '[' + std::to_string(p.Drawn[i][0]) + ',' + std::to_string(p.Drawn[i][1]) + ']';
    }
    out += "]}";
    return out;
}

}  // namespace match
