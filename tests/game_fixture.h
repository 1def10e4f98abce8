#pragma once
// A whole game on the headless services, started as the window's creation starts it.
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/images.h"
#include "platform/session.h"
#include "platform/text.h"
#include "platform_temp_folder.h"
#include "shell/game_window.h"

struct GameFixture {
    // session: the network the game plays on, if it needs one.
    explicit GameFixture(platform::Session* session = nullptr) {
        game.session = session;
        images.Load(platform::ProgramFolder());
        display.OnInitialize = [this] { window.OnDisplayInitialized(); };
        display.Initialize();
        window.FormCreate();
    }
    TempFolder data;  // what the game writes stays out of the build folder
    platform::HeadlessDisplay display;
    platform::HeadlessSound sound;
    platform::ImageList images;
    platform::TextRenderer text;
    view::Screen screen{display, images, text, platform::ProgramFolder()};
    shell::Game game{screen, sound, data.Path()};
    shell::GameWindow window{game};

    void Frames(int n) {
        for (int i = 0; i < n; ++i) window.RunFrame(1);
    }
};
