/*
 * Runs the connection wizard's pages: connection type, how to start, a new game's name and port,
 * or a join address. The text fields live in a map keyed by control. Key handles focus, buttons,
 * Alt shortcuts and Backspace. Text appends typed characters through a per-field filter and byte
 * limit. Frame records the tick and, on the join page, asks the session about the address once
 * typing pauses. Finish validates the page and enters the connecting state, from which Request
 * builds the session request and ConnectionFailed returns to editing.
 */
#include "net/connection_pages.h"

#include <algorithm>
#include <charconv>

#include "platform/keys.h"
#include "platform/sjis.h"

namespace net {

namespace {

using Control = ConnectionPages::Control;
using Page = ConnectionPages::Page;

// Five digits hold every port up to 65535. PortNumber still rejects larger values such as 99999.
constexpr size_t PortDigits = 5;
constexpr size_t AddressLength = 64;
// The join page asks an address once the typing has paused this many ticks.
constexpr int64_t AskPauseTicks = 20;

// Continuation and invalid lead bytes count as one, so Text always advances.
size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Steps back over continuation bytes, then drops the lead byte. For example, 'aé' (61 C3 A9) stops
// at end 2 and resizes to 1. Empty text stays empty.
void DropLastCharacter(std::string& text) {
    size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
    text.resize(end > 0 ? end - 1 : 0);
}

// What a field takes: digits for the port, plain ASCII for an address, and for names whatever
// Shift-JIS can carry to the other machine.
bool Accepts(Control field, const std::string& ch) {
    // ch is never empty, because Text passes substrings of at least one byte.
    const auto first = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1 && (first < 0x20 || first == 0x7F)) return false;
    switch (field) {
        case Control::Port:
            return first >= '0' && first <= '9';
        case Control::Address:
            return ch.size() == 1 && first > ' ';
        default:
            // Names keep only characters that come back unchanged from a Shift-JIS round trip.
            return platform::SjisToUtf8(platform::Utf8ToSjis(ch)) == ch;
    }
}

// Empty text, trailing characters, values above 65535 and 0 all give nullopt.
std::optional<uint16_t> PortNumber(const std::string& text) {
    uint16_t port = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, port);
    if (ec != std::errc() || ptr != end || port == 0) return std::nullopt;
    return port;
}

}  // namespace

// A previous request restores the player name and the start choice. A created session also
// restores its session name and port; a joined one restores its address.
ConnectionPages::ConnectionPages(platform::Session& session,
                                 const std::optional<platform::SessionRequest>& last)
    : session_(session),
      fields_{{Control::SessionName, "Tessarok"},
              {Control::PlayerName, ""},
              {Control::Port, std::to_string(platform::DefaultSessionPort)},
              {Control::Address, ""}} {
    if (!last) return;
    joining_ = !last->Create;
    fields_[Control::PlayerName] = last->PlayerName;
    if (last->Create) {
        fields_[Control::SessionName] = last->SessionName;
        fields_[Control::Port] = std::to_string(last->Port);
    } else {
        fields_[Control::Address] = last->Address;
    }
}

// Frame may have left an address query running on the join page.
ConnectionPages::~ConnectionPages() {
    session_.StopAsking();
}

// The order here is the tab order of MoveFocus and gives ShowPage its first focus. Every page ends
// with the three buttons.
std::vector<Control> ConnectionPages::Controls() const {
    std::vector<Control> controls;
    switch (page_) {
        case Page::ConnectionType:
            controls = {Control::TypeList};
            break;
        case Page::HowToStart:
            controls = {Control::StartChoice};
            break;
        case Page::NewGame:
            controls = {Control::SessionName, Control::PlayerName, Control::Port};
            break;
        case Page::JoinGame:
            controls = {Control::Address, Control::SessionList, Control::PlayerName};
            break;
    }
    controls.insert(controls.end(), {Control::Back, Control::Next, Control::Cancel});
    return controls;
}

bool ConnectionPages::Enabled(Control control) const {
    // Back is listed on every page but is enabled only away from the first.
    if (control == Control::Back) return page_ != Page::ConnectionType;
    const auto controls = Controls();
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

// Only the four text fields have entries. Lists, choices and buttons give nullptr, so Backspace
// and text do nothing there.
std::string* ConnectionPages::Field(Control field) {
    const auto it = fields_.find(field);
    return it == fields_.end() ? nullptr : &it->second;
}

const std::string& ConnectionPages::FieldText(Control field) const {
    static const std::string none;
    const auto it = fields_.find(field);
    return it == fields_.end() ? none : it->second;
}

// Limits in Shift-JIS bytes, the unit of every name on the wire.
size_t ConnectionPages::FieldLimit(Control field) const {
    switch (field) {
        case Control::SessionName:
            return platform::MaxSessionNameBytes;
        case Control::PlayerName:
            return platform::MaxPlayerNameBytes;
        case Control::Port:
            return PortDigits;
        default:
            return AddressLength;
    }
}

void ConnectionPages::Modifiers(bool shift, bool alt) {
    shift_ = shift;
    alt_ = alt;
}

ConnectionPages::Outcome ConnectionPages::Key(uint16_t key) {
    // Cleared on every key, so only the text event right after an Alt shortcut can be swallowed.
    swallow_ = 0;
    const bool onButton =
        focus_ == Control::Back || focus_ == Control::Next || focus_ == Control::Cancel;
    // Escape cancels even while a connection is being attempted.
    if (key == platform::VK_ESCAPE) return Outcome::Cancel;
    if (connecting_) {
        // While the attempt runs only "キャンセル" answers.
        const bool cancel =
            focus_ == Control::Cancel && (key == platform::VK_RETURN || key == platform::VK_SPACE);
        return cancel ? Outcome::Cancel : Outcome::None;
    }
    if (alt_) {
        // The letters of the captions: (&B)ack, (&S)ession, (&P)layer, p(&O)rt, (&A)ddress.
        const std::pair<uint16_t, Control> shortcuts[] = {{'B', Control::Back},
                                                          {'S', Control::SessionName},
                                                          {'P', Control::PlayerName},
                                                          {'O', Control::Port},
                                                          {'A', Control::Address}};
        for (const auto& [letter, control] : shortcuts) {
            if (key != letter || !Enabled(control)) continue;
            // The lowercase letter, e.g. 'S' | 0x20 = 's'. Text then drops the matching character
            // instead of typing it into the newly focused field.
            swallow_ = static_cast<char>(letter | 0x20);
            if (control == Control::Back) return Press(control);
            focus_ = control;
        }
        return Outcome::None;
    }
    switch (key) {
        case platform::VK_TAB:
            MoveFocus(shift_ ? -1 : 1);
            return Outcome::None;
        case platform::VK_RETURN:
            // Enter on a field or list acts as Next.
            return Press(onButton ? focus_ : Control::Next);
        case platform::VK_SPACE:
            return onButton ? Press(focus_) : Outcome::None;
        case platform::VK_UP:
        case platform::VK_DOWN:
            // On the start choice, Down picks joining and Up picks creating.
            if (focus_ == Control::StartChoice) joining_ = key == platform::VK_DOWN;
            return Outcome::None;
        case platform::VK_BACK:
            if (std::string* field = Field(focus_)) {
                DropLastCharacter(*field);
                lastEdit_ = now_;
            }
            return Outcome::None;
        default:
            return Outcome::None;
    }
}

void ConnectionPages::MoveFocus(int step) {
    std::vector<Control> controls = Controls();
    // Next and Cancel are always enabled, so count is at least two.
    std::erase_if(controls, [this](Control c) { return !Enabled(c); });
    const auto at = std::find(controls.begin(), controls.end(), focus_);
    const int count = static_cast<int>(controls.size());
    const int index = at == controls.end() ? 0 : static_cast<int>(at - controls.begin());
    // Wraps both ways. With five controls, index 0 and step −1 give (0 − 1 + 5) % 5 = 4.
    focus_ = controls[static_cast<size_t>((index + step + count) % count)];
}

ConnectionPages::Outcome ConnectionPages::Press(Control button) {
    status_.clear();
    switch (button) {
        case Control::Back:
            if (page_ == Page::HowToStart) ShowPage(Page::ConnectionType);
            if (IsLastPage()) ShowPage(Page::HowToStart);
            return Outcome::None;
        case Control::Next:
            if (page_ == Page::ConnectionType) {
                ShowPage(Page::HowToStart);
                return Outcome::None;
            }
            if (page_ == Page::HowToStart) {
                ShowPage(joining_ ? Page::JoinGame : Page::NewGame);
                return Outcome::None;
            }
            // Next on a name or address page attempts the connection.
            return Finish();
        case Control::Cancel:
            return Outcome::Cancel;
        default:
            return Outcome::None;
    }
}

void ConnectionPages::ShowPage(Page page) {
    // Leaving the join page stops its address query.
    if (page_ == Page::JoinGame) session_.StopAsking();
    page_ = page;
    asked_.clear();
    lastEdit_ = now_ - AskPauseTicks;  // the address already typed is asked at once
    focus_ = Controls().front();
}

// "完了": what is missing is said on the status line; otherwise the connection is attempted.
ConnectionPages::Outcome ConnectionPages::Finish() {
    // Checks run in order, and only the first problem is shown. The player name is required on
    // both pages.
    if (page_ == Page::NewGame && FieldText(Control::SessionName).empty())
        status_ = "セッション名を入力して下さい";
    else if (page_ == Page::NewGame && !PortNumber(FieldText(Control::Port)))
        status_ = "ポート番号が正しくありません";
    else if (page_ == Page::JoinGame && FieldText(Control::Address).empty())
        status_ = "アドレスを入力して下さい";
    else if (FieldText(Control::PlayerName).empty())
        status_ = "プレイヤー名を入力して下さい";
    if (!status_.empty()) return Outcome::None;
    // Until ConnectionFailed clears this, fields reject text and only Escape or the Cancel button
    // answer.
    connecting_ = true;
    status_ = page_ == Page::NewGame ? "セッションを開いています…" : "接続しています…";
    return Outcome::Finish;
}

void ConnectionPages::ConnectionFailed(const std::string& why) {
    connecting_ = false;
    status_ = why;
}

void ConnectionPages::Text(const std::string& utf8) {
    std::string* field = Field(focus_);
    // Taken and cleared before the early returns, so a swallow never outlives one text event.
    const char swallow = swallow_;
    swallow_ = 0;
    if (!field || connecting_) return;
    if (utf8.size() == 1 && (utf8[0] | 0x20) == swallow) return;
    for (size_t i = 0; i < utf8.size();) {
        // Splits the input into UTF-8 characters. A truncated final sequence is taken as it
        // stands.
        const size_t length =
            std::min(utf8.size() - i, Utf8Length(static_cast<unsigned char>(utf8[i])));
        const std::string ch = utf8.substr(i, length);
        i += length;
        if (!Accepts(focus_, ch)) continue;
        const bool isName = focus_ == Control::SessionName || focus_ == Control::PlayerName;
        // Names are measured in Shift-JIS bytes of the whole would-be text, other fields in UTF-8
        // bytes. A rejected character is skipped, but the first one over the limit ends the input.
        const size_t size = isName ? platform::SjisLength(*field + ch) : field->size() + ch.size();
        if (size > FieldLimit(focus_)) break;
        *field += ch;
        lastEdit_ = now_;
        status_.clear();
    }
}

// Asks about the join address once it differs from the last one asked and has gone AskPauseTicks
// ticks unedited. For example, an edit at tick 100 is asked at tick 120. An emptied field stops
// the query instead.
void ConnectionPages::Frame(int64_t ticks) {
    now_ = ticks;
    const std::string& address = FieldText(Control::Address);
    if (page_ != Page::JoinGame || connecting_ || address == asked_) return;
    if (now_ - lastEdit_ < AskPauseTicks) return;
    asked_ = address;
    if (address.empty())
        session_.StopAsking();
    else
        session_.AskAddress(address);
}

// Joining takes the session name from Listing, not from a field. An unparsable port falls back to
// the default, though Finish has already refused that for new games.
platform::SessionRequest ConnectionPages::Request() const {
    platform::SessionRequest request;
    request.Create = !joining_;
    request.PlayerName = FieldText(Control::PlayerName);
    if (joining_) {
        request.Address = FieldText(Control::Address);
        request.SessionName = Listing().SessionName;
    } else {
        request.SessionName = FieldText(Control::SessionName);
        request.Port = PortNumber(FieldText(Control::Port)).value_or(platform::DefaultSessionPort);
    }
    return request;
}

// The address other players can use, with the typed port or the default one.
std::string ConnectionPages::AddressForOthers() const {
    const std::string& port = FieldText(Control::Port);
    return session_.AddressForOthers(PortNumber(port).value_or(platform::DefaultSessionPort));
}

}  // namespace net
