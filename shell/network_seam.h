#pragma once
#include "net/network_shell.h"
#include "shell/game.h"

namespace shell {

// The shell as network play sees it: the scene, the seats, the screen, the menu object and the
// ways back into the rest of the game.
class ShellNetworkSeam : public net::NetworkShell {
public:
    explicit ShellNetworkSeam(Game& g) : g(g) {}

    uint8_t Scene() const override { return g.Scene; }
    void SetScene(uint8_t scene) override { g.Scene = scene; }
    match::Match& Match() override { return g.match; }
    view::Screen& Screen() override { return g.screen; }
    int64_t Ticks() const override { return g.TotalTicks; }

    void SetUpMenu(const std::string& title, const std::vector<std::string>& items,
                   int itemFontSize, int barWidth) override;
    void ArrangeMenu(int itemFontSize, int rowSpacing, int topY) override;
    void SetPrompt(const std::string& text) override;
    void DrawMenu() override { g.MenuScreen.DrawMenu(); }
    int MenuKey(uint16_t key) override;
    void AcceptMenuInput() override { g.MenuScreen.Confirmed[0] = false; }

    void StartMatch() override;
    void PlayOpening() override;

    void TextInput(bool on) override {
        if (g.TextInput) g.TextInput(on);
    }

    void OpenPlayerSelection(const std::string& prompt) override;
    void OpenMainMenu(int cursor) override;
    void ReturnToMainMenu() override;
    void EndProgram() override;

private:
    Game& g;
};

}  // namespace shell
