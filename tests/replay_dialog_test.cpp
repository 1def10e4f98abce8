/*
 * Tests how replays are found and described. Date folder names are parsed and ordered, and each
 * file gets a one-line detail of its players, starting lives and length. The replay dialog on the
 * options screen lists folders and files, scrolls, and refuses a file it cannot play. ReplayBytes
 * writes a header followed by one event per tick, and DialogFixture fills a dated folder with
 * twelve playable files before each dialog test. WrapText is checked on its own with the refusal
 * text, since the dialog shows that message over a few lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "records/replay_file.h"
#include "records/replay_listing.h"
#include "shell/options_menu.h"
#include "shell/replay_dialog.h"
#include "shell/scenes.h"
#include "view/wrapped_text.h"

namespace {

// A replay file of the given players with events at the given ticks.
std::vector<uint8_t> ReplayBytes(const std::string& name0, const std::string& name1, int lives,
                                 std::vector<uint32_t> ticks) {
    // Only the names and starting lives are set; every event presses 'A', so only its tick
    // matters.
    records::ReplayHeader header;
    header.names = {name0, name1};
    header.initialLives = lives;
    platform::ByteWriter out;
    records::WriteReplayHeader(out, header);
    for (const uint32_t tick : ticks) records::WriteReplayEvent(out, {tick, {'A', 0}});
    return out.Take();
}

TEST(ReplayListing, DateFoldersReadBackAndSortByDate) {
    // A date name needs the year, a space before 月 and before 日, and nothing after them; every
    // other form below is refused, including the one without spaces.
    EXPECT_EQ(records::ParseReplayDateFolder("26年12 月 8 日"), (records::ReplayDate{26, 12, 8}));
    for (const char* other : {"misc", "26年12月8日", "26年12 月 8 日x", "年 月 日", ""})
        EXPECT_FALSE(records::ParseReplayDateFolder(other)) << other;
    std::vector<std::string> folders = {
        "26年12 月 12 日", "zz", "26年2 月 3 日", "aa", "26年10 月 1 日", "25年12 月 30 日",
        "26年2 月 14 日"};
    // Dated folders sort by year, month and day as numbers, so month 2 comes before 10 and 12, and
    // undated names follow in text order.
    std::ranges::sort(folders, records::ReplayFolderBefore);
    EXPECT_EQ(folders,
              (std::vector<std::string>{"25年12 月 30 日", "26年2 月 3 日", "26年2 月 14 日",
                                        "26年10 月 1 日", "26年12 月 12 日", "aa", "zz"}));
}

TEST(ReplayListing, EachFileShowsItsPlayersLivesAndLength) {
    TempFolder folder;
    const auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        platform::WriteWholeFile(folder.Path() + name, bytes);
        return shell::ReplayDetail(folder.Path() + name);
    };
    // 9,300 ticks is two minutes and 35 seconds.
    EXPECT_EQ(write("a.rpl", ReplayBytes("GUEST", "duvor", 3, {5, 200, 9300})),
              "GUEST vs duvor　3機　2:35");
    // Without events, the length is left off.
    EXPECT_EQ(write("b.rpl", ReplayBytes("duvor", "duvor", 1, {})), "duvor vs duvor　1機");
    EXPECT_EQ(write("c.rpl", {'j', 'u', 'n', 'k'}), "再生できません");
    std::vector<uint8_t> cut = ReplayBytes("GUEST", "duvor", 2, {});
    // Cutting the file to 600 bytes stops it inside the 820-byte header, so it is refused just
    // like the junk file.
    cut.resize(600);
    EXPECT_EQ(write("d.rpl", cut), "再生できません");
}

TEST(ReplayListing, FoldersComeInDateOrderBeforeTheFiles) {
    TempFolder folder;
    for (const char* dated : {"26年12 月 1 日", "26年2 月 1 日", "26年10 月 1 日"})
        platform::CreateFolder(folder.Path() + dated);
    platform::WriteWholeFile(folder.Path() + "Replay1.1029(001).rpl",
                             ReplayBytes("Ann", "Bob", 2, {60}));
    platform::WriteWholeFile(folder.Path() + "notes.txt", {'x'});
    // ".." leads, the dated folders follow in date order, then the replay files; notes.txt is not
    // listed.
    const auto entries = shell::ReplayDialogEntries(folder.Path(), false);
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"..", "26年2 月 1 日", "26年10 月 1 日",
                                               "26年12 月 1 日", "Replay1.1029(001).rpl"}));
    // The single event at tick 60 gives a length of one second.
    EXPECT_EQ(entries.back().detail, "Ann vs Bob　2機　0:01");
}

TEST(WrapText, LinesFitAndWhatDoesNotFitEndsWithAnEllipsis) {
    platform::TextRenderer text;
    ASSERT_TRUE(text.Available());
    platform::Surface surface(8, 8);
    platform::Canvas canvas(surface, text);
    canvas.font.Size = 12;
    const std::string message =
        "このファイルはTessarok Replay File ver 1.0999です。このテサロクは ver 1.1029なので、"
        "再生できません。リプレイファイルには、過去のバージョンとの互換性は保たれておりません";
    // At most ten lines, each 300 pixels wide; joined together, they must give back every
    // character of the message.
    const auto lines = view::WrapText(canvas, message, 300, 10);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(canvas.TextWidth(line), 300) << line;
        joined += line;
    }
    EXPECT_EQ(joined, message);
    EXPECT_GT(lines.size(), 2u);
    // A line ends after a full stop that lies in its second half, not in the middle of a word.
    const int width = canvas.TextWidth("あいうえお。かき");
    EXPECT_EQ(view::WrapText(canvas, "あいうえお。かきくけこ", width, 2),
              (std::vector<std::string>{"あいうえお。", "かきくけこ"}));

    // With only two lines the message cannot all fit, so the second line is cut short and ends
    // with an ellipsis, still within the width.
    const auto cut = view::WrapText(canvas, message, 300, 2);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[1].substr(cut[1].size() - std::string("…").size()), "…");
    EXPECT_LE(canvas.TextWidth(cut[1]), 300);
}

struct DialogFixture : GameFixture {
    // Options are opened first, and the dialog then runs over that scene; twelve identical files
    // numbered 001 to 012 go into today's folder.
    DialogFixture() {
        game.DataFolder = data.Path();
        shell::OpenOptions(game);
        platform::CreateFolder(data.Path() + "Replay/" + Today);
        for (int i = 1; i <= 12; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Replay1.1029(%03d).rpl", i);
            platform::WriteWholeFile(data.Path() + "Replay/" + Today + "/" + name,
                                     ReplayBytes("Ann", "Bob", 3, {}));
        }
    }
    // A key, and the frame that shows what it did (a frame draws before it takes its key).
    void Key(uint16_t key) {
        window.FormKeyDown(key);
        Frames(2);
    }
    // Whether anything is written over the background in the rectangle.
    bool Inked(platform::Rect r) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (game.Back().Pixel(x, y) != screen.screenBackground.Pixel(x, y)) return true;
        return false;
    }
    static constexpr const char* Today = "26年12 月 12 日";
};

TEST(ReplayDialog, MarksShowWhereTheListGoesOnBeyondTheScreen) {
    DialogFixture f;
    shell::OpenReplayDialog(f.game, DialogFixture::Today);
    ASSERT_EQ(f.game.ReplayDialog->entries.size(), 13u);  // ".." and twelve files
    const platform::Rect up{600, 156, 640, 180}, down{600, 156 + 9 * 29, 640, 180 + 9 * 29};
    // At first only the down mark is drawn, because the 13 entries run past the rows shown.
    f.Frames(1);
    EXPECT_FALSE(f.Inked(up));
    EXPECT_TRUE(f.Inked(down));
    // The cursor's bar stays one dark colour behind its white text, whatever the pulse does.
    for (int frame = 0; frame < 40; ++frame) {
        f.Frames(1);
        ASSERT_EQ(f.game.Back().Pixel(50, 166), platform::ColorMatch(0x3A2A08)) << frame;
    }
    for (int i = 0; i < 12; ++i) f.Key(platform::VK_DOWN);
    // With the cursor on the last entry, 12, and the top at 3, ten rows are visible, so now only
    // the up mark shows.
    EXPECT_EQ(f.game.ReplayDialog->top, 3);
    EXPECT_TRUE(f.Inked(up));
    EXPECT_FALSE(f.Inked(down));
}

TEST(ReplayDialog, ARefusedFileKeepsTheScreenWithItsReasonUntilTheNextKey) {
    DialogFixture f;
    const std::string folder = f.data.Path() + "Replay/" + DialogFixture::Today + "/";
    std::vector<uint8_t> other = ReplayBytes("Ann", "Bob", 3, {});
    // Byte 31 is the last character of the format text, so the file now claims another version.
    other[31] = '8';  // "… ver 1.1028"
    // Numbered 000, this file sorts ahead of the others, just after "..".
    platform::WriteWholeFile(folder + "Replay1.1029(000).rpl", other);
    shell::OpenReplayDialog(f.game, DialogFixture::Today);
    f.Key(platform::VK_DOWN);
    ASSERT_EQ(f.game.ReplayDialog->entries[1].name, "Replay1.1029(000).rpl");
    // Enter on it keeps the dialog open over the options scene with the refusal message and starts
    // no playback.
    f.Key(platform::VK_RETURN);
    ASSERT_TRUE(f.game.ReplayDialog);
    EXPECT_EQ(f.game.Scene, shell::SceneOptions);
    EXPECT_FALSE(f.game.ReplayPlayback);
    EXPECT_NE(f.game.ReplayDialog->message.find("ver 1.1028"), std::string::npos);
    // The reason stays within its three lines under the title, clear of the list and the edges.
    EXPECT_TRUE(f.Inked({40, 100, 600, 148}));
    EXPECT_FALSE(f.Inked({0, 90, 40, 150}) || f.Inked({600, 90, 640, 150}));
    // The next key clears the message and moves to a playable file, which Enter then plays,
    // closing the dialog.
    f.Key(platform::VK_DOWN);
    EXPECT_EQ(f.game.ReplayDialog->message, "");
    f.Key(platform::VK_RETURN);  // a good file plays
    EXPECT_FALSE(f.game.ReplayDialog);
    EXPECT_TRUE(f.game.ReplayPlayback);
}

}  // namespace
