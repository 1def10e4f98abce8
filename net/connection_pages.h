#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/session.h"

namespace net {

// "通信の設定": the pages that set up a connection, driven by the keyboard as a dialogue is. Tab
// and Shift+Tab move the focus through the page's fields and buttons, Enter presses the focused
// button (else "次へ >"), Escape is "キャンセル", Alt and a caption's letter goes to its field,
// and typed text edits only the focused field. The join page asks the typed address what session
// it holds while the page stands.
class ConnectionPages {
public:
    enum class Page : uint8_t { ConnectionType, HowToStart, NewGame, JoinGame };
    enum class Control : uint8_t {
        TypeList,
        StartChoice,
        SessionName,
        PlayerName,
        Port,
        Address,
        SessionList,
        Back,
        Next,
        Cancel,
    };
    enum class Outcome : uint8_t { None, Finish, Cancel };

    // last: what was typed the last time a session opened, offered again.
    ConnectionPages(platform::Session& session,
                    const std::optional<platform::SessionRequest>& last);
    ~ConnectionPages();
    ConnectionPages(const ConnectionPages&) = delete;
    ConnectionPages& operator=(const ConnectionPages&) = delete;

    Outcome Key(uint16_t key);
    void Modifiers(bool shift, bool alt);
    void Text(const std::string& utf8);
    // Once a frame: the join page asks a typed address when the typing pauses.
    void Frame(int64_t ticks);
    // The attempt after "完了" failed: the reason stands and the player may go back.
    void ConnectionFailed(const std::string& why);
    platform::SessionRequest Request() const;

    // What the pages show.
    Page CurrentPage() const { return page_; }
    Control Focus() const { return focus_; }
    bool Joining() const { return joining_; }
    bool Connecting() const { return connecting_; }
    const std::string& Status() const { return status_; }
    // The page's controls in Tab order, the buttons last.
    std::vector<Control> Controls() const;
    bool Enabled(Control control) const;
    const std::string& FieldText(Control field) const;
    bool IsLastPage() const { return page_ == Page::NewGame || page_ == Page::JoinGame; }
    std::string ConnectionTypeName() const { return session_.ConnectionType(); }
    platform::SessionListing Listing() const { return session_.Listing(); }
    // The address and port a joiner on another machine types.
    std::string AddressForOthers() const;

private:
    void MoveFocus(int step);
    Outcome Press(Control button);
    Outcome Finish();
    void ShowPage(Page page);
    std::string* Field(Control field);
    size_t FieldLimit(Control field) const;

    platform::Session& session_;
    Page page_ = Page::ConnectionType;
    Control focus_ = Control::TypeList;
    bool joining_ = false;                   // "既存のゲームに参加する" chosen
    std::map<Control, std::string> fields_;  // the typed text of each field
    std::string status_;
    bool connecting_ = false;
    bool shift_ = false;
    bool alt_ = false;
    char swallow_ = 0;  // the letter of an Alt shortcut, not to be typed as well
    // The join page's question: what was asked, and when the address last changed.
    std::string asked_;
    int64_t lastEdit_ = 0;
    int64_t now_ = 0;
};

}  // namespace net
