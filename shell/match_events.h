#pragma once
#include "match/match.h"
#include "shell/game.h"

namespace shell {

// The real game's answer to what the rules report: sounds, the pause picture, game set, the hang.
class ShellMatchEvents : public match::MatchEvents {
public:
    explicit ShellMatchEvents(Game& game) : g(game) {}
    void PlaySound(std::string_view name) override;
    void StopSound(std::string_view name) override;
    void StopAllSounds() override;
    void ShowPausePicture() override;
    void MarkReplayForCheck() override;
    void GameSet() override;
    void ReplayTick() override;
    void StartReplayRecording() override;
    void FinishReplayRecording() override;
    void Freeze() override;
    int NameTextWidth(std::string_view name) override;

private:
    bool Networked() const;
    Game& g;
};

}  // namespace shell
