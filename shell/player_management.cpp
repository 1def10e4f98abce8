/*
 * Runs the player registration and deletion screens. OpenPlayerManagement creates the management
 * state and the three-item menu. From there, ManagementMenuKey opens either the name entry or the
 * delete list. In the name entry, NameBoxKey, NameBoxText and NameEntryFrame edit and draw a name
 * box limited by Shift-JIS length; in the delete list, DeleteListKey picks a slot. Both paths ask
 * a y/n question tracked by ConfirmPending. Every exit goes through EndManagement, which drops the
 * state, empties the box and saves the roster. DeleteListKey dereferences g.Management without
 * checking, so OpenPlayerManagement must have run first.
 */
#include "shell/player_management.h"

#include <cstdint>
#include <vector>

#include "platform/keys.h"
#include "platform/sjis.h"
#include "platform/text.h"
#include "platform/utf8.h"
#include "records/roster.h"
#include "shell/main_menu.h"
#include "shell/player_select.h"
#include "shell/scenes.h"
#include "view/backgrounds.h"

namespace shell {

namespace {

// Key codes compared with the key argument: backspace, then the letters Y and N.
constexpr uint16_t KeyBackspace = 8;
constexpr uint16_t KeyY = 89;
constexpr uint16_t KeyN = 78;

enum ManagementItem : int { ItemRegister = 0, ItemDelete = 1, ItemCancel = 2 };

bool IsConfirmKey(uint16_t key) {
    return key == platform::VK_RETURN || key == platform::VK_SPACE;
}

void SetPrompt(Game& g, std::string text) {
    g.MenuScreen.RestorePromptLine();
    g.MenuScreen.Prompt = std::move(text);
}

// Leaving any of the management screens: the box goes away empty, the input method closes, the
// roster is written and the main menu comes back on this item.
void EndManagement(Game& g) {
    // Once this is reset, NameBoxKey and NameEntryFrame find no state and skip their
    // state-dependent work.
    g.Management.reset();
    g.NameBox = TNameBox{};
    if (g.TextInput) g.TextInput(false);
    records::SaveRoster(g.DataFolder, g.Roster);
    OpenMainMenu(g, ItemPlayerManagement, false);
}

void OpenNameEntry(Game& g) {
    g.Management->SubState = ManagementSubState::NameEntry;
    g.Management->ConfirmPending = false;
    g.Management->Message.clear();
    TNameBox& box = g.NameBox;
    box = TNameBox{};
    // Centres the box on the 640×480 screen; a width of 201 would give 320 − 100.5 = 219.5, which
    // rounds half to even to 220.
    box.Left = RoundHalfEven(320 - TNameBox::Width / 2.0);
    box.Top = RoundHalfEven(240 - TNameBox::Height / 2.0);
    box.Visible = true;
    if (g.TextInput) g.TextInput(true);
}

void OpenDeleteList(Game& g) {
    g.Management->SubState = ManagementSubState::DeleteList;
    g.Management->ConfirmPending = false;
    TMenuScreen& menu = g.MenuScreen;
    // All slots go in, empty ones too, but ItemCount below limits the rows to the used slots,
    // which are contiguous from slot 0.
    const std::vector<std::string> names(g.Roster.begin(), g.Roster.end());
    menu.SetUpMenu("誰を削除するんや", false, 14, 0, records::RosterSlots - 1, names, 220);
    menu.ItemCount = RosterCount(g.Roster);
    menu.ItemFontSize = 14;
    menu.RowSpacing = 20;
    // Centres the list around y = 270: with 5 names, RoundHalfEven(2.5) = 2, so TopY = 270 − 40 =
    // 230.
    menu.TopY = 270 - RoundHalfEven(menu.ItemCount / 2.0) * 20;
    menu.PerColumn = 100;  // always one column
}

// The last whole UTF-8 character off the end.
void DropLastCharacter(std::string& text) {
    // Steps back over continuation bytes (10xxxxxx) to the lead byte and cuts there: "aあ" is 61 E3
    // 81 82, end stops at 2, and the text becomes "a". An empty text stays empty.
    size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
    text.resize(end > 0 ? end - 1 : 0);
}

// Printable characters only: no space or control character (DEL and the C1 controls included),
// and nothing from the private-use area, where Shift-JIS keeps user-defined characters that no
// face draws.
bool IsPrintable(uint32_t c) {
    return c > ' ' && !(c >= 0x7F && c <= 0x9F) && !(c >= 0xE000 && c <= 0xF8FF);
}

bool IsNameCharacter(const std::string& ch) {
    const auto codePoints = platform::DecodeUtf8(ch);
    // Invalid UTF-8, or more than one code point, is refused.
    if (!codePoints || codePoints->size() != 1 || !IsPrintable(codePoints->front())) return false;
    // Only what Shift-JIS can store: anything else would come back from the file as '?'.
    return platform::SjisToUtf8(platform::Utf8ToSjis(ch)) == ch;
}

}  // namespace

void OpenPlayerManagement(Game& g) {
    g.Management = std::make_unique<PlayerManagementState>();
    g.Scene = ScenePlayerManagement;
    g.MenuScreen.SetUpMenu("プレイヤーの登録、削除", false, 16, 0, 2,
                           {"登録する", "削除する", "キャンセル"}, 220);
}

void ManagementMenuKey(Game& g, uint16_t key) {
    TMenuScreen& menu = g.MenuScreen;
    menu.MoveCursors(key);
    if (key == platform::VK_ESCAPE) {
        EndManagement(g);
        return;
    }
    if (!IsConfirmKey(key)) return;
    switch (menu.Cursor[0]) {
        case ItemRegister:
            // Slots fill from 0, so a used last slot means the roster is full.
            if (!g.Roster[records::RosterSlots - 1].empty()) {
                SetPrompt(
                    g, "ごめんな！登録は" + std::to_string(records::RosterSlots) + "人までやねん");
                menu.Confirmed[0] = false;
            } else {
                OpenNameEntry(g);
            }
            break;
        case ItemDelete:
            OpenDeleteList(g);
            break;
        default:
            EndManagement(g);
            break;
    }
}

void DeleteListKey(Game& g, uint16_t key) {
    TMenuScreen& menu = g.MenuScreen;
    PlayerManagementState& state = *g.Management;
    menu.MoveCursors(key);
    if (key == platform::VK_ESCAPE) {
        EndManagement(g);
        return;
    }
    const int slot = menu.Cursor[0];
    if (state.ConfirmPending) {
        // Enter, Space or Y deletes; N withdraws the question; any other key leaves the question
        // standing.
        if (IsConfirmKey(key) || key == KeyY) {
            records::DeletePlayer(g.DataFolder, g.Roster, slot);
            EndManagement(g);
        } else if (key == KeyN) {
            SetPrompt(g, "");
            state.ConfirmPending = false;
            menu.Confirmed[0] = false;
        }
        return;
    }
    if (!IsConfirmKey(key)) return;
    if (slot <= 1) {
        // The guest and the computer opponent stay on the roster.
        SetPrompt(g, "無茶せんといてえな・・・");
        menu.Confirmed[0] = false;
        return;
    }
    // The confirmation holds the cursor on the name until the answer.
    SetPrompt(g, "本当に削除しますか? y/n");
    state.ConfirmPending = true;
}

void NameEntryFrame(Game& g) {
    if (!g.screen.display.CanDraw()) return;
    platform::Surface& back = g.Back();
    // Every frame starts from the menu background, and the title, message and box are painted over
    // it.
    view::LoadBackground(g.screen, view::BackgroundMenu, back, g.OptionFlags());
    platform::Canvas canvas(back, g.screen.text);
    canvas.font.Color = 0xFFFFFF;
    const auto centred = [&](std::string_view text, int y) {
        // Centres on the 640-pixel width: a 200-pixel text starts at x = 220.
        canvas.TextOut(RoundHalfEven((640 - canvas.TextWidth(text)) / 2.0), y, text);
    };
    canvas.font.Size = 24;
    centred("プレイヤーの登録", 50);
    canvas.font.Size = 14;
    if (g.Management) centred(g.Management->Message, 100);

    // The box: black with a thin white frame, the name in the menu face, a caret while editable.
    const TNameBox& box = g.NameBox;
    if (box.Visible) {
        const platform::Rect frame{box.Left, box.Top, box.Left + TNameBox::Width,
                                   box.Top + TNameBox::Height};
        back.FillRect(frame, platform::ColorMatch(0xFFFFFF));
        back.FillRect({frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1},
                      platform::ColorMatch(box.ReadOnly ? 0x303030 : 0));
        canvas.font.Size = 16;
        const int textY = box.Top + (TNameBox::Height - canvas.TextHeight("あ")) / 2;
        canvas.TextOut(box.Left + 6, textY, box.Text);
        // The caret blinks on a 60-tick cycle: on for ticks 0–29, off for 30–59.
        const bool caretOn = (g.TotalTicks / 30) % 2 == 0;
        if (!box.ReadOnly && caretOn) {
            const int x = box.Left + 7 + canvas.TextWidth(box.Text);
            back.FillRect({x, box.Top + 6, x + 1, box.Top + TNameBox::Height - 6},
                          platform::ColorMatch(0xFFFFFF));
        }
    }
    g.screen.display.Flip();
}

void NameBoxKey(Game& g, uint16_t key) {
    if (!g.Management) return;
    PlayerManagementState& state = *g.Management;
    TNameBox& box = g.NameBox;
    // The swallowed character lasts for one key only; only the N that withdraws a confirmation
    // sets it again.
    box.SwallowChar = 0;
    if (state.ConfirmPending) {
        // Space does not answer here, unlike in the delete list. If RegisterPlayer returns false,
        // the question stays pending and the box stays read-only.
        if (key == KeyY || key == platform::VK_RETURN) {
            if (records::RegisterPlayer(g.DataFolder, g.Roster, g.match, g.seatRecords, box.Text))
                EndManagement(g);
        } else if (key == KeyN) {
            state.Message.clear();
            state.ConfirmPending = false;
            box.ReadOnly = false;
            box.SwallowChar = 'n';  // the N that answered is not part of the name
        }
        return;
    }
    if (key == platform::VK_ESCAPE) {
        EndManagement(g);
        return;
    }
    // An empty or duplicate name gets a message and stays editable; otherwise the box locks and
    // the y/n question is asked.
    if (IsConfirmKey(key)) {
        if (box.Text.empty()) {
            state.Message = "名前が入力されていません";
            return;
        }
        // Empty slots are compared too, which is harmless because an empty name never gets this
        // far.
        for (const std::string& name : g.Roster) {
            if (name == box.Text) {
                state.Message = "同じ名前が既に存在します";
                return;
            }
        }
        state.Message = "本当に登録しますか? y/n";
        box.ReadOnly = true;
        state.ConfirmPending = true;
        return;
    }
    // No other key changes the name; typed characters are added through NameBoxText.
    if (key == KeyBackspace && !box.ReadOnly) DropLastCharacter(box.Text);
}

void NameBoxText(TNameBox& box, const std::string& utf8) {
    if (!box.Visible || box.ReadOnly) return;
    std::string text = utf8;
    // The N that withdrew the question can also arrive as text; a lone 'n' or 'N' (| 0x20 lowers
    // an ASCII letter) is dropped once.
    if (box.SwallowChar != 0 && text.size() == 1 && (text[0] | 0x20) == box.SwallowChar) {
        text.clear();
    }
    box.SwallowChar = 0;
    size_t i = 0;
    while (i < text.size()) {
        // Extends over continuation bytes so that each ch holds one whole UTF-8 character.
        size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        const std::string ch = text.substr(i, next - i);
        i = next;
        // Refused characters are skipped one by one, but the first character that would overflow
        // the limit stops all that follow it.
        if (!IsNameCharacter(ch)) continue;
        // Length is counted in Shift-JIS bytes and a full-width character counts two, so a
        // ten-byte limit holds five of them.
        if (platform::SjisLength(box.Text + ch) > TNameBox::MaxSjisBytes) break;
        box.Text += ch;
    }
}

}  // namespace shell
