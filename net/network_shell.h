#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "match/match.h"
#include "view/screen.h"

namespace net {

// The scene byte values network play sets or tells apart. The shell owns the scene byte and its
// full table; these numbers are the same ones.
enum SceneCode : uint8_t {
    SceneMatch = 5,
    ScenePause = 12,
    SceneQuitQuestion = 13,
    SceneEffect = 17,
    SceneConnecting = 14,
    SceneDisconnected = 18,
    SceneNetworkMenu = 19,
};

// What network play asks of the rest of the game: the scene, the seats, the screen, the one menu
// object and the ways out of network play. The shell implements it; network play never sees the
// shell's own record.
class NetworkShell {
public:
    virtual ~NetworkShell() = default;

    virtual uint8_t Scene() const = 0;
    virtual void SetScene(uint8_t scene) = 0;
    virtual match::Match& Match() = 0;  // the seats' names and keys, the option bits
    virtual view::Screen& Screen() = 0;
    virtual int64_t Ticks() const = 0;  // every tick granted since start, for blinking carets

    // The menu: a single-cursor menu with these items, the cursor on the first.
    virtual void SetUpMenu(const std::string& title, const std::vector<std::string>& items,
                           int itemFontSize, int barWidth) = 0;
    virtual void ArrangeMenu(int itemFontSize, int rowSpacing, int topY) = 0;
    virtual void SetPrompt(const std::string& text) = 0;
    virtual void DrawMenu() = 0;
    // Moves the cursor for the key; the item chosen with it, or −1.
    virtual int MenuKey(uint16_t key) = 0;
    // A chosen item that does nothing: the cursor moves again.
    virtual void AcceptMenuInput() = 0;

    // The match start for both seats, without the opening presentation.
    virtual void StartMatch() = 0;
    // The match scene and its opening presentation, after a match start.
    virtual void PlayOpening() = 0;

    // Typed text reaches the game while on.
    virtual void TextInput(bool on) = 0;

    // The ways out of network play.
    virtual void OpenPlayerSelection(const std::string& prompt) = 0;
    virtual void OpenMainMenu(int cursor) = 0;
    virtual void ReturnToMainMenu() = 0;  // the wipe, as every match leaves
    virtual void EndProgram() = 0;
};

}  // namespace net
