/*
 * Drives the key-configuration menu through the headless window. The fixture opens Options,
 * presses Enter to reach the key menu and keeps the bindings it started with. Space moves the
 * cursor on one item, and any other key binds the item under it and moves on. The tests check the
 * menu texts, the per-seat changed flags, the live bindings and the record files that Enter or
 * Escape leave in a temporary folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game_fixture.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform_temp_folder.h"
#include "records/player_record.h"
#include "records/record_file_name.h"
#include "records/roster.h"
#include "shell/key_bindings.h"
#include "shell/key_config.h"
#include "shell/options_menu.h"
#include "shell/scenes.h"

namespace {

using namespace shell;

TEST(KeyConfig, KeyNames) {
    // Arrow and keypad codes share names, a code above 255 is named by its low byte (0x0141 gives
    // "A"), and codes with no printable name give "?".
    const std::pair<uint16_t, const char*> cases[] = {
        {33, "num9"},    {105, "num9"}, {38, "↑(num8)"}, {104, "num8"}, {39, "→(num6)"},
        {37, "←(num4)"}, {40, "↓num2"}, {98, "num2"},    {12, "num5"},  {45, "num0"},
        {65, "A"},       {49, "1"},     {106, "j"},     // the low byte as it is
        {186, "ｺ"},      {193, "ﾁ"},    {222, "ﾞ"},     // half-width katakana of code page 932
        {226, "?"},      {16, "?"},     {0x0141, "A"},  // a lead byte, a control code, a high byte
    };
    for (auto [code, name] : cases) EXPECT_EQ(KeyName(code), name) << code;
}

struct KeyConfigFixture : GameFixture {
    KeyConfigFixture() {
        // The data folder and roster both point at the fixture's temporary folder, so records
        // written under the seat names Ann and Bob can be read back through File.
        game.DataFolder = folder.Path();
        game.Roster = records::LoadRoster(folder.Path());
        game.match.Seats[0].Name = "Ann";
        game.match.Seats[1].Name = "Bob";
        OpenOptions(game);
        Key(platform::VK_RETURN);  // "キーカスタマイズ"
        defaults = game.match.KeyBindings;
    }
    void Key(uint16_t key) {
        window.FormKeyDown(key);
        Frames(1);
    }
    void Step(int n) {
        for (int i = 0; i < n; ++i) Key(platform::VK_SPACE);
    }
    // An empty result means no record file exists for that name, which the tests use to prove
    // nothing was written.
    std::optional<std::vector<uint8_t>> File(const std::string& name) {
        return platform::ReadWholeFile(records::RecordFilePath(folder.Path(), name));
    }
    TempFolder folder;
    match::KeyBindingTable defaults;
};

TEST(KeyConfig, OpensWithTheSixteenBindingsInItemOrder) {
    KeyConfigFixture f;
    ASSERT_EQ(f.game.Scene, SceneKeyConfig);
    const TMenuScreen& menu = f.game.MenuScreen;
    // Sixteen items, eight per seat: items 0–7 are seat 0's and 8–15 seat 1's, which is why item 8
    // shows seat 1's keypad key.
    EXPECT_EQ(menu.ItemCount, 16);
    EXPECT_EQ(menu.TopY, 155);
    EXPECT_EQ(menu.ItemTexts[0], "Q");     // seat 0's skull item
    EXPECT_EQ(menu.ItemTexts[8], "num7");  // seat 1's, keypad layout
    EXPECT_EQ(menu.ItemTexts[15], "num2");
    EXPECT_EQ(menu.Captions[0], "相手にドクロを送る");
    EXPECT_EQ(menu.Captions[7], "落下させる");
}

TEST(KeyConfig, TheLastLeftItemMarksSeatZeroAndItemFifteenSeatOne) {
    KeyConfigFixture f;
    f.Step(7);
    f.Key('J');
    ASSERT_TRUE(f.game.KeyConfig);
    EXPECT_EQ(f.game.KeyConfig->changed, (std::array<bool, 2>{true, false}));
    EXPECT_EQ(f.game.MenuScreen.ItemTexts[7], "J");
    EXPECT_EQ(f.game.MenuScreen.Cursor[0], 8);
    f.Step(7);
    f.Key(platform::VK_UP);  // arrows are keys like any other here
    EXPECT_EQ(f.game.KeyConfig->changed, (std::array<bool, 2>{true, true}));
    EXPECT_EQ(f.game.MenuScreen.ItemTexts[15], "↑(num8)");
    EXPECT_EQ(f.game.MenuScreen.Cursor[0], 0);  // after 15 comes 0
    EXPECT_EQ(f.game.match.KeyBindings, f.defaults) << "nothing is installed before Enter";
}

TEST(KeyConfig, EscapeDiscardsEveryEdit) {
    KeyConfigFixture f;
    const auto before = records::WriteRecordFile(records::PlayerRecord{}, false);
    platform::WriteWholeFile(records::RecordFilePath(f.folder.Path(), "Ann"), before);
    // Edits reach both seats: J at item 0, K at item 1, then ten steps to item 12 for L. Escape
    // must still leave Ann's file byte for byte as written and create none for Bob.
    f.Key('J');
    f.Key('K');
    f.Step(10);
    f.Key('L');
    f.Key(platform::VK_ESCAPE);
    EXPECT_EQ(f.game.Scene, SceneOptions);
    EXPECT_FALSE(f.game.KeyConfig);
    EXPECT_EQ(f.game.match.KeyBindings, f.defaults);
    EXPECT_EQ(f.File("Ann"), before);
    EXPECT_FALSE(f.File("Bob"));
}

TEST(KeyConfig, EnterStoresTheKeysOfTheSeatsThatChanged) {
    KeyConfigFixture f;
    f.Step(7);
    f.Key('J');  // item 7: seat 0's hard drop
    f.Key(platform::VK_RETURN);
    EXPECT_EQ(f.game.Scene, SceneOptions);
    EXPECT_FALSE(f.game.KeyConfig);
    EXPECT_EQ(f.game.match.KeyBindings[match::ActionHardDrop][0], 'J');

    const auto ann = f.File("Ann");
    ASSERT_TRUE(ann);
    records::PlayerRecord record;
    bool personalKeys = false;
    records::ReadRecordFile(*ann, record, personalKeys);
    EXPECT_TRUE(personalKeys);
    // Item 7 lands in key slot 7, and personalKeys is set because the seat's keys changed.
    EXPECT_EQ(record.keySlots[7], 'J');
    EXPECT_FALSE(f.File("Bob")) << "seat 1 changed nothing";
}

TEST(KeyConfig, EnterWithoutChangesOrForANamelessSeatWritesNoFile) {
    // Named with no change, and nameless with J bound at item 0: in both cases the folder stays
    // empty.
    for (const char* name : {"Ann", ""}) {
        KeyConfigFixture f;
        f.game.match.Seats[0].Name = name;
        if (!*name) f.Key('J');
        f.Key(platform::VK_RETURN);
        EXPECT_EQ(f.game.Scene, SceneOptions);
        EXPECT_TRUE(platform::ListFolder(f.folder.Path()).empty()) << name;
        // A nameless seat still plays with its new key.
        EXPECT_EQ(f.game.match.KeyBindings[match::ActionSkullItem][0], *name ? 'Q' : 'J');
    }
}

}  // namespace
