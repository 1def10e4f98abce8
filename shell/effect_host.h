#pragma once
#include "shell/game.h"
#include "view/effects.h"

namespace shell {

// What the match's intro and result effects ask of the game.
class ShellEffectHost : public view::EffectHost {
public:
    explicit ShellEffectHost(Game& game) : g(game) {}
    void PlaySound(std::string_view name) override;
    void SetScene(uint8_t scene) override;
    void StartMatch() override;
    double NowMilliseconds() override;

private:
    Game& g;
};

}  // namespace shell
