#pragma once
#include <array>
#include <cstdint>

#include "match/match.h"

namespace match {

// Wherever the sixteen bindings are one sequence (record files, replay files, key configuration)
// they run over seat 0's actions in this order, then seat 1's. Files depend on it.
constexpr std::array<int, 8> KeyItemActions{ActionSkullItem, ActionSwapItem, ActionMarkItem,
                                            ActionLeft,      ActionTurn,     ActionRight,
                                            ActionSoftDrop,  ActionHardDrop};

// The sixteen codes in key item order, and back.
inline std::array<uint16_t, 16> KeyItems(const KeyBindingTable& bindings) {
    std::array<uint16_t, 16> items{};
    for (int seat = 0; seat < 2; ++seat)
        for (int i = 0; i < 8; ++i) items[seat * 8 + i] = bindings[KeyItemActions[i]][seat];
    return items;
}

inline void SetKeyItems(KeyBindingTable& bindings, const std::array<uint16_t, 16>& items) {
    for (int seat = 0; seat < 2; ++seat)
        for (int i = 0; i < 8; ++i) bindings[KeyItemActions[i]][seat] = items[seat * 8 + i];
}

}  // namespace match
