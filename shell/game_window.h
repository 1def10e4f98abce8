#pragma once
#include <cstdint>

#include "platform/application.h"
#include "shell/game.h"

namespace shell {

// One match tick: during playback the recorded keys due at this tick reach the seats first.
void MatchTick(Game& g);

// The window-level handlers: platform events come in here and are routed into the game.
class GameWindow : public platform::WindowEvents {
public:
    explicit GameWindow(Game& game) : g(game) {}

    void FormCreate();
    // At exit: the other side of a network session hears our goodbye.
    void FormDestroy();
    void OnDisplayInitialized();
    void OnFrameTimer(int lagCount) override;
    void FormKeyDown(uint16_t key) override;
    void ToggleDisplayMode() override;
    int TimerIdleMilliseconds() const override;
    void TextTyped(const std::string& utf8) override;
    void ModifierKeys(bool shift, bool alt) override;
    void PadPressed(int seat, platform::PadButton button) override;
    void PadAttached(int seat, const std::string& name) override;
    void PadDetached(int seat) override;

    // One frame given a number of ticks: the frame handler after its time accounting. Headless
    // runs grant exactly one tick a frame through it.
    void RunFrame(int32_t ticks);

    Game& g;

private:
    void RunTicks(int32_t n);
    void RunPlaybackTicks(int32_t n);
    void RunSceneFrame();
    void DispatchMenuKey();
    void HandleSceneKey(uint16_t key);
    void RouteKey(uint16_t key);
};

}  // namespace shell
