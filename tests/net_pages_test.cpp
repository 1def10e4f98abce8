/*
 * Tests the connection pages that set up a network session: focus order, how Enter, Space and
 * Escape act, text fields and their limits, Alt shortcuts and the checks made before finishing.
 * The first group drives the pages alone over a loopback session. The second goes through a whole
 * game, where the pages lead from player selection to the network menu or back again. PagesRig's
 * helpers wrap one key in a modifier state and then clear it, so the keys that follow arrive
 * plain.
 */
#include <gtest/gtest.h>

#include "net/connection_pages.h"
#include "net_game_fixture.h"
#include "platform/keys.h"
#include "shell/scenes.h"

namespace {

using Control = net::ConnectionPages::Control;
using Page = net::ConnectionPages::Page;
using Outcome = net::ConnectionPages::Outcome;

constexpr uint16_t Tab = platform::VK_TAB, Enter = platform::VK_RETURN;
constexpr uint16_t Escape = platform::VK_ESCAPE, Space = platform::VK_SPACE;
constexpr uint16_t Down = platform::VK_DOWN, Backspace = platform::VK_BACK;

// The pages on their own, over a loopback session.
struct PagesRig {
    SessionMaker maker{Carrier::Loopback};
    std::unique_ptr<platform::Session> session = maker.Session();
    // Declared after session, so the session already exists when the pages take a reference to it.
    net::ConnectionPages pages{*session, std::nullopt};

    // Shift is cleared again after the Tab so that later Tabs in the test step forward.
    void ShiftTab() {
        pages.Modifiers(true, false);
        pages.Key(Tab);
        pages.Modifiers(false, false);
    }
    void Alt(uint16_t letter) {
        pages.Modifiers(false, true);
        pages.Key(letter);
        pages.Modifiers(false, false);
    }
    // "次へ >" from the first page to the page of the chosen way to start.
    void ToLastPage(bool join) {
        pages.Key(Enter);
        if (join) pages.Key(Down);
        pages.Key(Enter);
    }
};

struct ConnectionPagesKeys : testing::Test, PagesRig {};

TEST_F(ConnectionPagesKeys, TabWalksEachPageAndShiftTabWalksBack) {
    // Each page index is paired with its focus order, starting from the control focused on
    // arrival; page 2 is the create page and page 3 the join page.
    const std::pair<int, std::vector<Control>> cases[] = {
        // The first page has nowhere to go back to: its "< 戻る" is passed over.
        {0, {Control::TypeList, Control::Next, Control::Cancel}},
        {1, {Control::StartChoice, Control::Back, Control::Next, Control::Cancel}},
        {2,
         {Control::SessionName, Control::PlayerName, Control::Port, Control::Back, Control::Next,
          Control::Cancel}},
        {3,
         {Control::Address, Control::SessionList, Control::PlayerName, Control::Back, Control::Next,
          Control::Cancel}},
    };
    for (const auto& [page, order] : cases) {
        PagesRig f;
        if (page == 1) f.pages.Key(Enter);
        if (page >= 2) f.ToLastPage(page == 3);
        // The loop runs one step past the end to check that Tab wraps around: on page 0, with
        // three controls, step 3 expects index 3 % 3 = 0, the type list again.
        for (size_t i = 0; i <= order.size(); ++i) {
            EXPECT_EQ(f.pages.Focus(), order[i % order.size()]) << "page " << page << " tab " << i;
            f.pages.Key(Tab);
        }
        // After size + 1 Tabs the focus sits on the second control; two Shift-Tabs step back past
        // the first and wrap to the last.
        f.ShiftTab();
        f.ShiftTab();
        EXPECT_EQ(f.pages.Focus(), order.back()) << "page " << page;
    }
}

TEST_F(ConnectionPagesKeys, EnterGoesOnFromAFieldAndPressesTheFocusedButton) {
    // Enter on the type list only moves to the next page; the outcome is None until the last page
    // finishes.
    EXPECT_EQ(pages.Key(Enter), Outcome::None);
    EXPECT_EQ(pages.CurrentPage(), Page::HowToStart);
    pages.Key(Tab);  // "< 戻る"
    pages.Key(Enter);
    EXPECT_EQ(pages.CurrentPage(), Page::ConnectionType);
    pages.Key(Tab);
    pages.Key(Space);  // a focused button takes Space too
    EXPECT_EQ(pages.CurrentPage(), Page::HowToStart);
    pages.Key(Space);  // but a list does not
    EXPECT_EQ(pages.CurrentPage(), Page::HowToStart);
    pages.Key(Down);
    pages.Key(Enter);
    EXPECT_EQ(pages.CurrentPage(), Page::JoinGame);
    EXPECT_TRUE(pages.IsLastPage());
    EXPECT_EQ(pages.Key(Escape), Outcome::Cancel);
}

TEST_F(ConnectionPagesKeys, TypedTextEditsOnlyTheFocusedFieldWithinItsLimits) {
    ToLastPage(false);
    pages.Text("Room");  // the session name, after the name offered
    pages.Key(Tab);
    pages.Text("あいうえおか");  // ten Shift-JIS bytes at most
    pages.Key(Tab);
    // The port field starts as "24159", and Backspace leaves "2415". Typing "9x12" then adds the
    // 9, drops the x and drops 1 and 2 as over five digits, giving 24159 again.
    pages.Key(Backspace);
    pages.Text("9x12");  // digits only, five at most
    EXPECT_EQ(pages.FieldText(Control::SessionName), "TessarokRoom");
    // Each kana takes two bytes, so five fill the ten-byte limit and the sixth is refused.
    EXPECT_EQ(pages.FieldText(Control::PlayerName), "あいうえお");
    EXPECT_EQ(pages.FieldText(Control::Port), "24159");
    pages.Key(Tab);
    pages.Text("z");  // a button has no text
    EXPECT_EQ(pages.FieldText(Control::Port), "24159");
    EXPECT_EQ(pages.Request().Port, 24159);
}

TEST_F(ConnectionPagesKeys, AltAndACaptionsLetterGoesToItsFieldOrButton) {
    ToLastPage(false);
    Alt('P');
    pages.Text("p");  // the letter of the shortcut is not typed as well
    pages.Text("Al");
    EXPECT_EQ(pages.Focus(), Control::PlayerName);
    EXPECT_EQ(pages.FieldText(Control::PlayerName), "Al");
    Alt('B');
    EXPECT_EQ(pages.CurrentPage(), Page::HowToStart);
}

TEST_F(ConnectionPagesKeys, FinishingSaysWhatIsMissing) {
    ToLastPage(false);
    EXPECT_EQ(pages.Key(Enter), Outcome::None);
    EXPECT_EQ(pages.Status(), "プレイヤー名を入力して下さい");
    // The player name is reported first; Alt+O then reaches the port field so it can be emptied to
    // get the next message.
    Alt('O');
    // Five Backspaces clear the port's five digits.
    for (int i = 0; i < 5; ++i) pages.Key(Backspace);
    EXPECT_EQ(pages.Key(Enter), Outcome::None);
    EXPECT_EQ(pages.Status(), "ポート番号が正しくありません");
    pages.Text("24151");
    Alt('P');
    pages.Text("A");
    EXPECT_EQ(pages.Key(Enter), Outcome::Finish);
    EXPECT_TRUE(pages.Connecting());
    EXPECT_EQ(pages.Key(Enter), Outcome::None);  // only "キャンセル" answers while it runs
}

// Through the whole game: the pages stand in scene 14 and lead to the network menu.
TEST(ConnectionPagesInTheGame, CreatingASessionOpensTheNetworkMenu) {
    SessionMaker maker(Carrier::Loopback);
    Machine m(maker);
    m.ChooseNetworkPlayer();
    ASSERT_EQ(m.game.Scene, shell::SceneConnecting);
    ASSERT_TRUE(m.game.network->Pages());
    // Two Enters pass the type page and the default create choice, and Tab moves from the session
    // name to the player name.
    m.Key(Enter);
    m.Key(Enter);
    m.Key(Tab);
    m.window.TextTyped("A");
    m.Key(Enter);
    EXPECT_EQ(m.game.Scene, shell::SceneNetworkMenu);
    EXPECT_EQ(m.Prompt(), "Provider:ループバック Session: Tessarok");
    EXPECT_FALSE(m.game.network->Pages());
}

TEST(ConnectionPagesInTheGame, TheJoinPageFindsTheSessionAndJoinsIt) {
    SessionMaker maker(Carrier::Loopback);
    Machine host(maker, maker.Create("Room", "A"));
    host.ChooseNetworkPlayer();
    Machine joiner(maker);
    joiner.ChooseNetworkPlayer();
    joiner.Key(Enter);
    joiner.Key(Down);
    joiner.Key(Enter);
    // The join page opens with the address field focused, so the host's loopback port is typed
    // there as address:port.
    joiner.window.TextTyped("127.0.0.1:" + std::to_string(host.session->ListeningPort()));
    ASSERT_TRUE(RunMachines({&host, &joiner}, [&] {
        return joiner.session->Listing().status == platform::SessionListing::Status::Found;
    }));
    EXPECT_EQ(joiner.session->Listing().SessionName, "Room");
    EXPECT_EQ(joiner.session->Listing().Players, (std::vector<std::string>{"A"}));
    // Alt+P moves focus to the player name field, the same as on the create page.
    joiner.window.ModifierKeys(false, true);
    joiner.Key('P');
    joiner.window.ModifierKeys(false, false);
    joiner.window.TextTyped("B");
    joiner.Key(Enter);
    ASSERT_TRUE(RunMachines({&host, &joiner},
                            [&] { return joiner.game.Scene == shell::SceneNetworkMenu; }));
    EXPECT_EQ(joiner.Players(), (std::vector<std::string>{"B", "A"}));
}

TEST(ConnectionPagesInTheGame, AFailedJoinStaysOnThePageAndCancelGoesBack) {
    SessionMaker maker(Carrier::Loopback);
    Machine m(maker);
    m.ChooseNetworkPlayer();
    m.Key(Enter);
    m.Key(Down);
    m.Key(Enter);
    // The address uses a free port with nothing listening on it, so the join attempt fails.
    const std::string address = "127.0.0.1:" + std::to_string(FreePort(maker));
    m.window.TextTyped(address);
    // Two Tabs pass over the session list to reach the player name.
    m.Key(Tab);
    m.Key(Tab);
    m.window.TextTyped("B");
    m.Key(Enter);
    // Two frames give the failing join time to report its status.
    m.Frames(2);
    EXPECT_EQ(m.game.Scene, shell::SceneConnecting);
    ASSERT_TRUE(m.game.network->Pages());
    EXPECT_EQ(m.game.network->Pages()->Status(), address + " を開けません");
    m.Key(Escape);
    EXPECT_EQ(m.game.Scene, shell::ScenePlayerSelect);
    EXPECT_EQ(m.Prompt(), "通信の設定を取り消しました");
    EXPECT_FALSE(m.game.network->NetPlay);
}

}  // namespace
