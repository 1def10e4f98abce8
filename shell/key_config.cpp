#include "shell/key_config.h"

#include <array>
#include <vector>

#include "match/key_items.h"
#include "platform/keys.h"
#include "platform/sjis.h"
#include "records/personal_keys.h"
#include "shell/key_bindings.h"
#include "shell/options_menu.h"
#include "shell/scenes.h"
#include "view/fitted_text.h"

namespace shell {

namespace {

constexpr int ItemCount = 16;
constexpr int RowSpacing = 40;
// Two columns of eight rows: 270 − round(16 / 4) × 40 + 45.
constexpr int TopRowY = 155;
constexpr int BarWidth = 75;
// The pads' line, between the prompt and the first row, one half per seat.
constexpr platform::Rect PadLine{0, 127, 640, 151};
constexpr int PadLineY = 131;
constexpr int PadNameRoom = 300;

struct NamedKey {
    uint16_t code;
    const char* name;
};
// Codes the keypad sends with NumLock on and off. Down alone reads "↓num2": that is how the game
// has always labelled it.
constexpr std::array<NamedKey, 20> KeyNames{{
    {33, "num9"},    {105, "num9"},   {38, "↑(num8)"}, {104, "num8"}, {36, "num7"},
    {103, "num7"},   {39, "→(num6)"}, {102, "num6"},   {12, "num5"},  {101, "num5"},
    {37, "←(num4)"}, {100, "num4"},   {34, "num3"},    {99, "num3"},  {40, "↓num2"},
    {98, "num2"},    {35, "num1"},    {97, "num1"},    {45, "num0"},  {96, "num0"},
}};

void CloseKeyConfig(Game& g) {
    g.KeyConfig.reset();
    OpenOptions(g);
}

// "パッド: name" over the seat's column, or "パッドなし"; a long name shrinks to its half.
void DrawPadLine(Game& g) {
    g.Back().Draw(PadLine.left, PadLine.top, PadLine, g.screen.screenBackground, false);
    platform::Canvas canvas(g.Back(), g.screen.text);
    canvas.font.Size = 12;
    for (int seat = 0; seat < 2; ++seat) {
        const std::string& name = g.PadNames[seat];
        const std::string text = name.empty() ? "パッドなし" : "パッド: " + name;
        const view::FittedText fitted = view::FitText(canvas, text, PadNameRoom);
        view::TextOutFitted(canvas, 160 + 320 * seat - fitted.width / 2, PadLineY, text, fitted);
    }
}

}  // namespace

std::string_view ActionCaption(int action) {
    static constexpr std::array<std::string_view, 8> Captions{"右へ移動",
                                                              "左へ移動",
                                                              "ゆっくり落とす",
                                                              "相手にドクロを送る",
                                                              "相手のブロックをとる",
                                                              "$ラインを増やす",
                                                              "回転させる",
                                                              "落下させる"};
    return action >= 0 && action < 8 ? Captions[action] : std::string_view();
}

std::string KeyName(uint16_t code) {
    for (const NamedKey& key : KeyNames)
        if (key.code == code) return key.name;
    const auto byte = static_cast<unsigned char>(code & 0xFF);
    // Control codes (Shift, Tab, …) and the bytes that begin a double-byte character or have no
    // character of their own would draw nothing, and the row would look unbound.
    if (byte < 0x20 || byte == 0x7F) return "?";
    if (byte < 0x80) return std::string(1, static_cast<char>(byte));
    if (byte >= 0xA1 && byte <= 0xDF)
        return platform::SjisToUtf8(std::string(1, static_cast<char>(byte)));
    return "?";
}

void OpenKeyConfig(Game& g) {
    g.Scene = SceneKeyConfig;
    g.KeyConfig = std::make_unique<KeyConfigBuffer>();
    g.KeyConfig->keys = match::KeyItems(g.match.KeyBindings);

    std::vector<std::string> items;
    for (uint16_t code : g.KeyConfig->keys) items.push_back(KeyName(code));
    TMenuScreen& menu = g.MenuScreen;
    menu.SetUpMenu("キーカスタマイズ", false, 16, 0, ItemCount - 1, items, BarWidth);
    menu.RowSpacing = RowSpacing;
    menu.TopY = TopRowY;
    menu.Prompt = "スペースキーで次へ進む、リターンで決定、ESCでキャンセル";
    // Each row is one action: seat 0's key, the caption, seat 1's key.
    for (int item = 0; item < 8; ++item)
        menu.Captions[item] = std::string(ActionCaption(match::KeyItemActions[item]));
}

void KeyConfigFrame(Game& g) {
    if (g.screen.display.CanDraw()) DrawPadLine(g);
    g.MenuScreen.DrawMenu();
}

void KeyConfigKeys(Game& g, uint16_t key) {
    if (!g.KeyConfig) return;
    KeyConfigBuffer& edit = *g.KeyConfig;
    TMenuScreen& menu = g.MenuScreen;
    const auto next = [&menu] { menu.Cursor[0] = (menu.Cursor[0] + 1) % ItemCount; };
    switch (key) {
        case platform::VK_SPACE:
            next();
            return;
        case platform::VK_RETURN:
            if (edit.changed[0] || edit.changed[1]) {
                match::KeyBindingTable edited = g.match.KeyBindings;
                match::SetKeyItems(edited, edit.keys);
                records::SavePersonalKeys(g.DataFolder, g.match, g.seatRecords, edited,
                                          edit.changed);
            }
            CloseKeyConfig(g);
            return;
        case platform::VK_ESCAPE:
            CloseKeyConfig(g);
            return;
        default:
            break;
    }
    const int item = menu.Cursor[0];
    if (item < 0 || item >= ItemCount) return;
    edit.keys[item] = key;
    edit.changed[item / 8] = true;
    menu.ItemTexts[item] = KeyName(key);
    // The old name may be wider than the new one.
    menu.RestoreScreen();
    next();
}

}  // namespace shell
