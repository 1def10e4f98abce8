#include "shell/player_select.h"

#include <vector>

#include "platform/keys.h"
#include "records/personal_keys.h"
#include "records/record_data.h"
#include "shell/computer_menu.h"
#include "shell/key_bindings.h"
#include "shell/main_menu.h"
#include "shell/scenes.h"

namespace shell {

int RosterCount(const records::PlayerRoster& roster) {
    int count = 0;
    while (count < records::RosterSlots && !roster[count].empty()) ++count;
    return count;
}

std::string_view StrengthCaption(int wins, int losses) {
    const int n = wins + losses;
    if (n <= 10) return "手加減してね";
    const double x = 100.0 * wins / n;
    // The two top titles ask for exactly 99 matches on record, not the hundred a full record
    // holds; a player who keeps playing loses them again. That is how the game has it.
    if (x > 94 && n == 99) return "いかさま師";
    if (x > 84 && n == 99) return "テサロクキング";
    if (x > 80) return "神の領域";
    if (x > 70) return "こいつプロやでえ";
    if (x > 60) return "師匠と呼びなさい";
    if (x > 50) return "強いぞお";
    if (x > 40) return "普通ですねん";
    if (x > 30) return "目立てへんなあ";
    if (x > 20) return "めちゃヘタやでえ";
    if (x > 10) return "ボロヘタやぞお";
    return "手加減してね";
}

namespace {

// Each name's record is read through seat 0's record buffer; the seat gets its own name and keys
// flag back afterwards.
void LoadStrengthCaptions(Game& g) {
    match::TPlayer& seat = g.match.Seats[0];
    const std::string name = seat.Name;
    const bool personalKeys = seat.PersonalKeys;
    auto record = std::make_shared<records::PlayerRecord>();
    g.seatRecords[0] = record;
    for (int i = 1; i < records::RosterSlots && !g.Roster[i].empty(); ++i) {
        seat.Name = g.Roster[i];
        *record = records::PlayerRecord{};
        records::LoadData(g.DataFolder, g.match, g.seatRecords, 0, false);
        int wins = 0, losses = 0;
        for (const records::MatchEntry& entry : record->entries) {
            if (entry.opponentName.empty()) continue;
            (entry.won ? wins : losses) += 1;
        }
        g.MenuScreen.Captions[i] = std::string(StrengthCaption(wins, losses));
    }
    seat.Name = name;
    seat.PersonalKeys = personalKeys;
    g.seatRecords[0].reset();
}

}  // namespace

void OpenPlayerSelection(Game& g) {
    g.Scene = ScenePlayerSelect;
    TMenuScreen& menu = g.MenuScreen;
    const std::vector<std::string> names(g.Roster.begin(), g.Roster.end());
    menu.SetUpMenu("プレイヤーセレクト", true, 14, 0, records::RosterSlots - 1, names, 150);
    menu.ItemCount = RosterCount(g.Roster);
    menu.RowSpacing = 20;
    menu.TopY = 270 - RoundHalfEven(menu.ItemCount / 2.0) * 20;
    menu.CursorCaptions = true;
    LoadStrengthCaptions(g);
}

void PlayerSelectKey(Game& g, uint16_t key) {
    TMenuScreen& menu = g.MenuScreen;
    // The right-hand player's first press on their own keys tells us which keys they are.
    for (int s = 0; s <= g.match.LastSeat; ++s)
        if (!menu.Confirmed[s]) DetectLayout(g.match.KeyBindings, key, s);
    menu.MoveCursors(key);

    const int seat = menu.JustConfirmed;
    if (seat >= 0) {
        const int cursor = menu.Cursor[seat];
        if (cursor >= 0 && cursor < records::RosterSlots)
            g.match.Seats[seat].Name = g.Roster[cursor];
        if (g.match.Seats[seat].Name == records::NetworkName) {
            g.network->StartNetworkPlay();
            return;
        }
    }
    const bool bothConfirmed = menu.Confirmed[0] && menu.Confirmed[1];
    if (bothConfirmed)
        records::ApplyPersonalKeys(g.DataFolder, g.match, g.seatRecords, DefaultKeyBindings());
    if (!bothConfirmed && key != platform::VK_ESCAPE) return;

    bool anyComputer = false;
    for (int s = 0; s <= g.match.LastSeat; ++s) {
        match::TPlayer& player = g.match.Seats[s];
        // The opponent takes up ComputerLevel when it plays the seat.
        player.Computer = player.Name == records::ComputerName;
        if (!player.Computer) player.ComputerLevel = 0;
        anyComputer = anyComputer || player.Computer;
    }
    if (anyComputer)
        OpenComputerMenu(g);
    else
        OpenMainMenu(g, ItemStartMatch, true);
}

}  // namespace shell
