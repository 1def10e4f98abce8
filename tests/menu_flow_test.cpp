/*
 * Drives the shell's menu scenes with key presses on a fixture game and checks the shared menu
 * screen, the game's scene and the files on disk after each step. Every test opens a scene with
 * one of the Open* calls, then feeds keys through MenuFixture::Key, which runs one frame per key
 * so the scene has reacted before the next check. All menus share the one TMenuScreen (cursors,
 * confirmations, prompt, item texts), so the same accessor serves every scene. Files such as the
 * roster, the options and the record files go to a temporary folder of the fixture's own, which
 * lets tests see exactly when a step writes them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <span>

#include "game_fixture.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform_temp_folder.h"
#include "records/player_record.h"
#include "records/record_file_name.h"
#include "records/roster.h"
#include "shell/computer_menu.h"
#include "shell/main_menu.h"
#include "shell/options_menu.h"
#include "shell/player_management.h"
#include "shell/player_select.h"
#include "shell/scenes.h"

namespace {

using namespace shell;

// A game whose files go to a folder of its own, standing in the scene the test opens.
struct MenuFixture : GameFixture {
    // The data folder is pointed at the temporary folder before the roster is loaded, so the
    // roster is read from there and later saves land there too.
    MenuFixture() {
        game.DataFolder = folder.Path();
        game.Roster = records::LoadRoster(folder.Path());
    }
    // Exactly one frame follows each press, so a scene change caused by the key has happened
    // before the caller's next line.
    void Key(uint16_t key) {
        window.FormKeyDown(key);
        Frames(1);
    }
    void Keys(std::initializer_list<uint16_t> keys) {
        for (uint16_t key : keys) Key(key);
    }
    // One menu screen serves every menu scene, so this reference stays valid across scene changes
    // and shows whichever menu is open.
    TMenuScreen& Menu() { return game.MenuScreen; }
    TempFolder folder;
};

// Letter keys are their character codes; X moves seat 0's cursor down and S confirms seat 0, as
// the sequences below rely on.
constexpr uint16_t S = 'S', X = 'X', Y = 'Y', N = 'N';
constexpr uint16_t Enter = platform::VK_RETURN, Escape = platform::VK_ESCAPE;
constexpr uint16_t Up = platform::VK_UP, Down = platform::VK_DOWN;

// Opening on ItemPlayerSelect puts the cursor there; Up from that first item wraps to ItemQuit,
// and Down from the last item wraps back.
TEST(MainMenu, CursorWrapsBetweenTheFirstAndLastItem) {
    MenuFixture f;
    OpenMainMenu(f.game, ItemPlayerSelect, true);
    f.Key(Up);
    EXPECT_EQ(f.Menu().Cursor[0], ItemQuit);
    f.Key(Down);
    EXPECT_EQ(f.Menu().Cursor[0], ItemPlayerSelect);
}

TEST(MainMenu, ItemsOpenTheirScenesAndEscapeEndsTheProgram) {
    // Each item is paired with the scene one Enter leads to; ItemRecords leaves the scene at
    // SceneMainMenu.
    const std::pair<int, uint8_t> cases[] = {{ItemPlayerSelect, ScenePlayerSelect},
                                             {ItemStartMatch, SceneEffect},  // the VS card leads in
                                             {ItemPlayerManagement, ScenePlayerManagement},
                                             {ItemOptions, SceneOptions},
                                             {ItemRecords, SceneMainMenu}};
    for (auto [item, scene] : cases) {
        MenuFixture f;
        OpenMainMenu(f.game, item, false);
        f.Key(Enter);
        EXPECT_EQ(f.game.Scene, scene) << "item " << item;
    }
    // The value -1 stands for Escape pressed with the cursor on item 0; both it and Enter on
    // ItemQuit must call the Terminate hook and mark the game terminated.
    for (int item : {int{ItemQuit}, -1}) {
        MenuFixture f;
        bool asked = false;
        f.game.Terminate = [&] { asked = true; };
        OpenMainMenu(f.game, item < 0 ? 0 : item, false);
        f.Key(item < 0 ? Escape : Enter);
        EXPECT_TRUE(asked && f.game.Terminated);
    }
}

// The message line (the renamed replay after the 1 key) leaves the first bar untouched.
TEST(MainMenu, TheMessageLineStandsClearOfTheFirstBar) {
    MenuFixture f;
    OpenMainMenu(f.game, ItemStartMatch, false);
    f.Frames(1);
    // A copy of the back buffer before the prompt is set, to compare the two frames pixel by
    // pixel.
    const platform::Surface without = f.game.Back();
    f.Menu().Prompt = "リプレイファイル名をCheck1.1029(001).rplに変更しました";
    f.Frames(1);
    // More than 100 changed pixels from row 100 down to the bar's bottom show the message is
    // drawn; the second loop requires the bar's own 25 rows to match exactly.
    int changed = 0;
    for (int y = 100; y < MainMenuTopY + 25; ++y)
        for (int x = 0; x < 640; ++x) changed += f.game.Back().Pixel(x, y) != without.Pixel(x, y);
    EXPECT_GT(changed, 100);  // the message is there
    for (int y = MainMenuTopY; y < MainMenuTopY + 25; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(f.game.Back().Pixel(x, y), without.Pixel(x, y)) << x << "," << y;
}

TEST(PlayerSelection, EnterConfirmsTheRightSeatAndEnterAgainWithdraws) {
    MenuFixture f;
    OpenPlayerSelection(f.game);
    // Enter toggles the right seat, seat 1, and its cursor on item 0 gives it the first roster
    // name.
    f.Key(Enter);
    EXPECT_TRUE(f.Menu().Confirmed[1]);
    EXPECT_EQ(f.game.match.Seats[1].Name, "GUEST");
    f.Key(Enter);
    EXPECT_FALSE(f.Menu().Confirmed[1]);
    EXPECT_EQ(f.game.Scene, ScenePlayerSelect);

    // Once both seats are confirmed the scene moves on at once, with the cursor placed on the
    // match item.
    f.Keys({S, Enter});  // both confirmed: on to the main menu, on "試合開始"
    EXPECT_EQ(f.game.Scene, SceneMainMenu);
    EXPECT_EQ(f.Menu().Cursor[0], ItemStartMatch);
    EXPECT_FALSE(f.game.match.Seats[0].Computer);
}

TEST(PlayerSelection, EscapeAtOnceKeepsTheEmptyNames) {
    MenuFixture f;
    OpenPlayerSelection(f.game);
    f.Key(Escape);
    EXPECT_EQ(f.game.Scene, SceneMainMenu);
    EXPECT_EQ(f.game.match.Seats[0].Name, "");
    EXPECT_EQ(f.game.match.Seats[1].Name, "");
}

TEST(PlayerSelection, TheKeypadWithNumLockOffWorksOnItsFirstPress) {
    MenuFixture f;
    OpenPlayerSelection(f.game);
    // The first arrow press already moves seat 1's cursor from 0 to 1, with no press spent
    // switching layouts.
    f.Key(Down);  // installs seat 1's layout 1, whose action 7 is Down
    EXPECT_EQ(f.Menu().Cursor[1], 1);
}

TEST(PlayerSelection, StrengthCaptions) {
    const struct {
        int wins, losses;
        std::string_view caption;
    } cases[] = {
        {10, 0, "手加減してね"},    {95, 4, "いかさま師"},        {95, 5, "神の領域"},
        {85, 14, "テサロクキング"}, {71, 29, "こいつプロやでえ"}, {51, 49, "強いぞお"},
        {5, 45, "手加減してね"},    {6, 44, "ボロヘタやぞお"},    {41, 59, "普通ですねん"}};
    // Neighbouring rows differ by one result, such as 95-4 against 95-5 or 5-45 against 6-44, and
    // still get different captions.
    for (const auto& c : cases)
        EXPECT_EQ(StrengthCaption(c.wins, c.losses), c.caption) << c.wins << "-" << c.losses;
}

TEST(PlayerSelection, CaptionsComeFromTheRecordFiles) {
    MenuFixture f;
    f.game.Roster[3] = "Hanako";
    records::PlayerRecord record;
    // Entries 88 to 99 are all wins over GUEST, written as Hanako's record file in the data
    // folder.
    for (int i = 88; i < 100; ++i) record.entries[i] = {.opponentName = "GUEST", .won = 1};
    const auto bytes = records::WriteRecordFile(record, false);
    platform::WriteWholeFile(records::RecordFilePath(f.game.DataFolder, "Hanako"), bytes);
    f.game.match.Seats[0].Name = "Taro";

    OpenPlayerSelection(f.game);
    // Four items: the three fixed names in slots 0 to 2 plus Hanako in slot 3; slot 2 has no
    // record file and gets the no-match caption.
    EXPECT_EQ(f.Menu().ItemCount, 4);
    EXPECT_EQ(f.Menu().TopY, 270 - 2 * 20);
    EXPECT_EQ(f.Menu().Captions[0], "");
    EXPECT_EQ(f.Menu().Captions[2], "手加減してね");  // no file: no matches
    EXPECT_EQ(f.Menu().Captions[3], "神の領域");
    // Opening the selection leaves the seat's name as it was and loads no record for it.
    EXPECT_EQ(f.game.match.Seats[0].Name, "Taro");
    EXPECT_EQ(f.game.seatRecords[0], nullptr);
}

TEST(ComputerMenu, ItemsAndFirstRowFollowTheUnlocks) {
    const struct {
        bool pro, angry;
        int items, topY;
    } cases[] = {{false, false, 2, 230}, {true, false, 3, 230}, {true, true, 4, 210}};
    for (const auto& c : cases) {
        MenuFixture f;
        f.game.Progress.ProUnlocked = c.pro;
        f.game.Progress.AngryUnlocked = c.angry;
        f.game.match.Seats[1].Computer = true;
        OpenComputerMenu(f.game);
        EXPECT_EQ(f.Menu().ItemCount, c.items);
        EXPECT_EQ(f.Menu().TopY, c.topY);
        // Only seat 1, the computer seat, has a cursor shown.
        EXPECT_EQ(f.Menu().SeatShown, (std::array<bool, 2>{false, true}));
        EXPECT_EQ(f.Menu().ItemTexts[c.items - 1], c.angry ? "怒りのたこ"
                                                   : c.pro ? "プロのたこ"
                                                           : "普通のたこ");
    }
}

TEST(ComputerMenu, TheComputerSeatKeepsItsStrengthAndAPersonWhoConfirmsBlocks) {
    MenuFixture f;
    f.game.Progress.ProUnlocked = f.game.Progress.AngryUnlocked = true;
    OpenPlayerSelection(f.game);
    // X then S moves seat 0 to the second name and confirms it, making seat 0 the computer; Enter
    // confirms GUEST on seat 1.
    f.Keys({X, S, Enter});  // seat 0 takes "duvor", seat 1 "GUEST"
    ASSERT_EQ(f.game.Scene, SceneComputerMenu);
    EXPECT_TRUE(f.game.match.Seats[0].Computer);
    EXPECT_FALSE(f.game.match.Seats[1].Computer);

    // With seat 1 confirmed, seat 0 picking and confirming level 2 with X, X, S does not leave the
    // menu; only the next Enter returns to the main menu.
    f.Key(Enter);  // the person on seat 1 confirms: the menu waits for them
    f.Keys({X, X, S});
    EXPECT_EQ(f.game.Scene, SceneComputerMenu);
    EXPECT_EQ(f.game.match.Seats[0].ComputerLevel, 2);
    f.Key(Enter);
    EXPECT_EQ(f.game.Scene, SceneMainMenu);
}

TEST(Options, TogglesShowTheNewCaptionAndLeavingWritesTheFile) {
    MenuFixture f;
    // Five lives has no item of its own and is shown with the three-lives caption; the first press
    // on that item sets 3, the next gives the two-lives caption.
    f.game.match.InitialLives = 5;  // shown as three lives, becomes 3 at the next press
    OpenOptions(f.game);
    EXPECT_EQ(f.Menu().ItemTexts[8], "ゆとりのテサロク(命3つ)");
    f.Keys({Enter, Escape});  // "キーカスタマイズ" and back, with the cursor on it again
    ASSERT_EQ(f.game.Scene, SceneOptions);
    EXPECT_EQ(f.Menu().Cursor[0], 0);
    // Down then Enter toggles the sound item, clearing OptionSound and stopping sound at once.
    f.Keys({Down, Enter});
    EXPECT_EQ(f.game.match.OptionFlags & match::OptionSound, 0);
    EXPECT_EQ(f.Menu().ItemTexts[1], "効果音 OFF");
    EXPECT_EQ(f.sound.Log.back().Action, "stop");
    // Five more Downs reach item 6, the layout; two after that reach item 8, the lives.
    f.Keys({Down, Down, Down, Down, Down, Enter});
    EXPECT_EQ(f.Menu().ItemTexts[6], "画面配置 ２");
    f.Keys({Down, Down, Enter});
    EXPECT_EQ(f.game.match.InitialLives, 3);
    f.Keys({Enter});
    EXPECT_EQ(f.Menu().ItemTexts[8], "昼休みのテサロク(命2つ)");
    // Toggles change only memory; Option.dat is written when Escape leaves the options, at 30
    // bytes.
    EXPECT_FALSE(platform::FileExists(f.folder.Path() + "Option.dat"));

    f.Key(Escape);
    EXPECT_EQ(f.game.Scene, SceneMainMenu);
    EXPECT_EQ(f.Menu().Cursor[0], ItemOptions);
    EXPECT_EQ(std::filesystem::file_size(f.folder.Path() + "Option.dat"), 30u);
}

TEST(Options, CreditsAndBack) {
    MenuFixture f;
    OpenOptions(f.game);
    // Up twice from item 0 wraps round to the credits item.
    f.Keys({Up, Up, Enter});
    EXPECT_EQ(f.game.Scene, SceneCredits);
    f.Key(Escape);
    EXPECT_EQ(f.game.Scene, SceneOptions);
}

// The management menu, opened and on the name entry.
void StartNameEntry(MenuFixture& f) {
    // Enter on the first management item opens the name entry.
    OpenPlayerManagement(f.game);
    f.Key(Enter);
    ASSERT_EQ(f.game.Management->SubState, ManagementSubState::NameEntry);
}

TEST(PlayerManagement, NameEntryChecksAsksAndRegisters) {
    MenuFixture f;
    StartNameEntry(f);
    ASSERT_TRUE(f.game.NameBox.Visible);
    EXPECT_EQ(f.game.NameBox.Left, 320 - shell::TNameBox::Width / 2);
    // Enter with an empty box sets a message and stays in the name entry.
    f.Key(Enter);
    EXPECT_EQ(f.game.Management->Message, "名前が入力されていません");
    f.window.TextTyped("GUEST");
    // Space checks the name like Enter, here finding GUEST already taken.
    f.Key(platform::VK_SPACE);
    EXPECT_EQ(f.game.Management->Message, "同じ名前が既に存在します");

    for (int i = 0; i < 5; ++i) f.Key(8);  // Backspace
    f.window.TextTyped("guest");           // differs only in letter case: allowed
    f.Key(Enter);
    EXPECT_EQ(f.game.Management->Message, "本当に登録しますか? y/n");
    f.window.TextTyped("x");  // read-only while asking
    // N declines: the message clears and the box keeps its text, including nothing typed while
    // asking.
    f.Key(N);
    f.window.TextTyped("n");  // the answer itself is not typed into the name
    EXPECT_EQ(f.game.NameBox.Text, "guest");
    EXPECT_EQ(f.game.Management->Message, "");
    // Enter asks again and Y registers: the name goes to the first free slot, 3, the roster file
    // is saved at 4096 bytes and a record file is created.
    f.Keys({Enter, Y});

    EXPECT_EQ(f.game.Scene, SceneMainMenu);
    EXPECT_EQ(f.Menu().Cursor[0], ItemPlayerManagement);
    EXPECT_EQ(f.game.Roster[3], "guest");
    EXPECT_FALSE(f.game.NameBox.Visible);
    EXPECT_EQ(std::filesystem::file_size(f.folder.Path() + "PlayerNames.dat"), 4096u);
    EXPECT_TRUE(platform::FileExists(records::RecordFilePath(f.folder.Path(), "guest")));
}

// Each text typed into a fresh name box leaves the box holding what is kept.
void ExpectNameBoxKeeps(std::span<const std::pair<const char*, const char*>> cases) {
    // Each case uses a new fixture, so every box starts empty.
    for (auto [typed, kept] : cases) {
        MenuFixture f;
        StartNameEntry(f);
        f.window.TextTyped(typed);
        EXPECT_EQ(f.game.NameBox.Text, kept) << typed;
    }
}

TEST(PlayerManagement, NamesStopAtTenShiftJisBytes) {
    const std::pair<const char*, const char*> cases[] = {
        {"あいうえおか", "あいうえお"},  // two bytes each
        {"abcdefghijkl", "abcdefghij"},
        {"abc def", "abcdef"},          // Space is the check key, never part of a name
        {"ｱｲｳｴｵｶｷｸｹｺｻ", "ｱｲｳｴｵｶｷｸｹｺ"},  // half-width kana: one byte each
        {"a😀b", "ab"},                  // no Shift-JIS form: left out
    };
    ExpectNameBoxKeeps(cases);
}

// Control characters and the private-use area (Shift-JIS's user-defined characters, which no
// face draws) are not part of a name.
TEST(PlayerManagement, TheNameBoxTakesPrintableCharactersOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\x7F"
         "b",
         "ab"},  // DEL
        {"a\tb\nc", "abc"},
        {"a\u0085b", "ab"},  // a C1 control
        {"a\uE000b", "ab"},  // private use, stored as Shift-JIS F0 40
        {"ｶﾅ、漢字", "ｶﾅ、漢字"},
    };
    ExpectNameBoxKeeps(cases);
}

TEST(PlayerManagement, AFullRosterRefusesRegistration) {
    MenuFixture f;
    // Slots 3 onward are filled, leaving no free slot for Enter on the registration item.
    for (int i = 3; i < records::RosterSlots; ++i) f.game.Roster[i] = std::to_string(i) + "p";
    OpenPlayerManagement(f.game);
    f.Key(Enter);
    EXPECT_EQ(f.Menu().Prompt, "ごめんな！登録は16人までやねん");
    EXPECT_EQ(f.game.Management->SubState, ManagementSubState::Menu);
    f.Key(Escape);
    EXPECT_EQ(f.game.Scene, SceneMainMenu);
    EXPECT_EQ(f.Menu().Cursor[0], ItemPlayerManagement);
}

TEST(PlayerManagement, DeleteListProtectsTheFixedNamesAndAsksFirst) {
    MenuFixture f;
    f.game.Roster[3] = "Taro";
    f.game.Roster[4] = "Jiro";
    OpenPlayerManagement(f.game);
    // Down then Enter opens the delete list: the three fixed names plus Taro and Jiro make five
    // items.
    f.Keys({Down, Enter});
    ASSERT_EQ(f.game.Management->SubState, ManagementSubState::DeleteList);
    EXPECT_EQ(f.Menu().ItemCount, 5);
    EXPECT_EQ(f.Menu().TopY, 270 - 2 * 20);

    // Item 1 is a fixed name, so deleting it is refused with a prompt and no question.
    f.Keys({Down, Enter});
    EXPECT_EQ(f.Menu().Prompt, "無茶せんといてえな・・・");
    // Item 3, Taro, gets the y/n question; Down and then N leave the cursor on 3 because it is
    // held while asking.
    f.Keys({Down, Down, Enter});
    EXPECT_EQ(f.Menu().Prompt, "本当に削除しますか? y/n");
    f.Keys({Down, N});
    EXPECT_EQ(f.Menu().Prompt, "");
    EXPECT_EQ(f.Menu().Cursor[0], 3);  // held while asking
    // Y deletes Taro: Jiro moves up into slot 3, slot 4 empties, and the roster file is written.
    f.Keys({Enter, Y});
    EXPECT_EQ(f.game.Scene, SceneMainMenu);
    EXPECT_EQ(f.Menu().Cursor[0], ItemPlayerManagement);
    EXPECT_EQ(f.game.Roster[3], "Jiro");
    EXPECT_EQ(f.game.Roster[4], "");
    EXPECT_TRUE(platform::FileExists(f.folder.Path() + "PlayerNames.dat"));
}

}  // namespace
