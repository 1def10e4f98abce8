/*
 * Turns gamepad presses into the virtual keys a keyboard would send. The current scene picks one
 * of three lookup tables, and a bound action reads the seat's own key from the match's key
 * bindings. Plugging a pad in or out only records the seat's pad name, and pulling one out during
 * a live match that is not a replay shows the pause picture.
 */
#include "shell/gamepads.h"

#include <array>
#include <optional>

#include "platform/keys.h"
#include "shell/game.h"
#include "shell/match_scenes.h"
#include "shell/scenes.h"

namespace shell {

namespace {

using platform::PadButton;

// A button's meaning in one kind of scene: a bound action of the seat, or a fixed key.
struct Meaning {
    PadButton button;
    int action;    // the seat's bound key for this action, or −1
    uint16_t key;  // otherwise this key
};

// Start and Back are the only fixed keys here; every other button reads the seat's binding, so a
// player with a personal key set gets their own keys.
constexpr std::array<Meaning, 10> InMatch{{
    {PadButton::Left, match::ActionLeft, 0},
    {PadButton::Right, match::ActionRight, 0},
    {PadButton::Down, match::ActionSoftDrop, 0},
    {PadButton::A, match::ActionTurn, 0},
    {PadButton::B, match::ActionHardDrop, 0},
    {PadButton::X, match::ActionSkullItem, 0},
    {PadButton::Y, match::ActionSwapItem, 0},
    {PadButton::RightShoulder, match::ActionMarkItem, 0},
    {PadButton::Start, -1, platform::VK_ESCAPE},
    {PadButton::Back, -1, platform::VK_SPACE},
}};

// A button missing from a table, such as Left here, yields 0, no key.
constexpr std::array<Meaning, 4> InTwoSeatMenus{{
    {PadButton::Up, match::ActionSwapItem, 0},
    {PadButton::Down, match::ActionHardDrop, 0},
    {PadButton::A, match::ActionTurn, 0},
    {PadButton::B, -1, platform::VK_ESCAPE},
}};

constexpr std::array<Meaning, 6> InMenus{{
    {PadButton::Up, -1, platform::VK_UP},
    {PadButton::Down, -1, platform::VK_DOWN},
    {PadButton::Left, -1, platform::VK_LEFT},
    {PadButton::Right, -1, platform::VK_RIGHT},
    {PadButton::A, -1, platform::VK_RETURN},
    {PadButton::B, -1, platform::VK_ESCAPE},
}};

bool MatchScene(uint8_t scene) {
    return scene == SceneMatch || scene == ScenePause || scene == SceneQuitQuestion ||
           scene == SceneDisconnected;
}

template <size_t N>
uint16_t Look(const std::array<Meaning, N>& table, const Game& g, int seat, PadButton button) {
    for (const Meaning& m : table) {
        if (m.button != button) continue;
        // The first entry for the button decides: its action picks the row of KeyBindings and the
        // seat picks the column.
        return m.action >= 0 ? g.match.KeyBindings[m.action][seat] : m.key;
    }
    return 0;
}

}  // namespace

uint16_t PadKey(const Game& g, int seat, PadButton button) {
    // Only seats 0 and 1 are looked up; any other seat gets 0.
    if (seat < 0 || seat > 1) return 0;
    if (MatchScene(g.Scene)) return Look(InMatch, g, seat, button);
    if (g.Scene == ScenePlayerSelect || g.Scene == SceneComputerMenu)
        return Look(InTwoSeatMenus, g, seat, button);
    return Look(InMenus, g, seat, button);
}

void PadPluggedIn(Game& g, int seat, const std::string& name) {
    if (seat < 0 || seat > 1) return;
    // An empty name is stored as "?", so an attached pad's entry is never empty, unlike the
    // cleared entry PadPulledOut leaves.
    g.PadNames[seat] = name.empty() ? "?" : name;
}

void PadPulledOut(Game& g, int seat) {
    if (seat < 0 || seat > 1) return;
    g.PadNames[seat].clear();
    if (g.Scene == SceneMatch && !g.ReplayPlayback) ShowPausePicture(g);
}

}  // namespace shell
