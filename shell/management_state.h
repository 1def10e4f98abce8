#pragma once
#include <cstdint>
#include <string>

namespace shell {

// The player-management screens: the register/delete/back menu, the name entry and the list of
// names to delete.
enum class ManagementSubState : uint8_t { Menu, NameEntry, DeleteList };

struct PlayerManagementState {
    ManagementSubState SubState = ManagementSubState::Menu;
    bool ConfirmPending = false;  // "y/n" asked, waiting for the answer
    std::string Message;          // the name entry's message line
};

// The name-entry box: a one-line text field over the display. The game keeps its text and draws
// it itself, centred on the screen.
struct TNameBox {
    static constexpr int MaxSjisBytes = 10;
    static constexpr int Width = 180;
    static constexpr int Height = 30;

    std::string Text;  // UTF-8, at most MaxSjisBytes once stored as Shift-JIS
    bool Visible = false;
    bool ReadOnly = false;
    int Left = 0, Top = 0;
    // A key that was handled as a command also arrives as typed text; that text is dropped.
    char SwallowChar = 0;
};

}  // namespace shell
