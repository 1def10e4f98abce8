// One game object plays every match of a run, and replay playback reuses it: a match must start
// clean whatever the match before left behind. Here a computer match is played to game set with
// every penalty left in force, then each golden replay in the same process; each must print the
// summary recorded beside it, as a fresh program does (tests/e2e/replay_golden.sh).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_fixture.h"
#include "match/penalties.h"
#include "shell/replay_playback.h"
#include "shell/headless_match.h"

namespace {

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A match can end with any penalty in force, armed or about to fire: leave all of them so.
void LeaveEveryPenaltyInForce(match::Match& m) {
    for (int s = 0; s < 2; ++s) {
        match::TPlayer& p = m.Seats[s];
        for (int slot = match::SlotChika; slot <= match::SlotGokyukei; ++slot) {
            match::TPena& pena = *p.PenaltySlots[slot];
            if (!pena.Active) pena.Start(s, slot == match::SlotSema ? 7 : 500, 40);
            pena.Armed = true;
        }
        p.Ochi->Active = p.Dance->Fire = true;
        p.PenaMove->Shift = -3;
        p.Pochi->Drops = 2;
        p.Kura->LightTimer = 123;
        p.Gokyukei->Points = 7;
    }
}

}  // namespace

TEST(GoldenReplays, PlayTheSameAfterAnotherMatch) {
    GameFixture f;
    std::ostringstream out, err;
    shell::CommandLine match;
    match.matchPlayers = {"duvor3", "duvor1"};
    match.seed = 4;
    ASSERT_EQ(shell::RunHeadlessMatch(f.window, match, out, err), 0) << err.str();
    ASSERT_NE(out.str().find("\"game_set\":true"), std::string::npos) << out.str();
    LeaveEveryPenaltyInForce(f.game.match);

    int played = 0;
    const auto golden = std::filesystem::path(TESSAROK_SOURCE_DIR) / "tests" / "golden";
    for (const auto& entry : std::filesystem::directory_iterator(golden)) {
        if (entry.path().extension() != ".rpl") continue;
        shell::CommandLine replay;
        replay.replay = entry.path().string();
        std::ostringstream summary;
        ASSERT_EQ(shell::RunHeadlessReplay(f.window, replay, summary, err), 0) << err.str();
        shell::EndReplayPlayback(f.game);  // as leaving the result screen does
        auto expected = entry.path();
        EXPECT_EQ(summary.str(), FileText(expected.replace_extension(".json")))
            << entry.path().filename();
        ++played;
    }
    EXPECT_GT(played, 0);
}
