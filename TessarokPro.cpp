// Program entry: reads the command line, picks the real or the headless services, starts the game.
#include <SDL.h>

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/images.h"
#include "platform/sdl_platform.h"
#include "platform/text.h"
#include "records/replay.h"
#include "shell/command_line.h"
#include "shell/form.h"
#include "shell/headless_match.h"
#include "shell/headless_script.h"

namespace {

constexpr const char* Usage =
    "usage: tessarok [--window] [--data DIR]\n"
    "       tessarok --headless --script FILE [--data DIR]\n"
    "       tessarok --headless --match P0 P1 [--seed S] [--lives N] [--options HEX]"
    " [--max-ticks T] [--record FILE] [--data DIR]\n"
    "       tessarok --headless --replay FILE [--options HEX] [--max-ticks T] [--data DIR]\n"
    "       tessarok --replay FILE [--window] [--data DIR]\n";

void ReportFatal(const std::string& message, bool headless) {
    std::cerr << "tessarok: " << message << "\n";
    if (!headless)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tessarok X", message.c_str(), nullptr);
}

// The game proper on whichever display and sound device: what the window's creation does.
struct GameInstance {
    GameInstance(platform::Display& display, platform::SoundDevice& sound,
                 const platform::ImageList& images, platform::TextRenderer& text,
                 const std::string& programFolder, const std::string& dataFolder)
        : screen(display, images, text, programFolder),
          game(screen, sound, dataFolder),
          form(game) {
        display.OnInitialize = [this] { form.DXDraw1Initialize(); };
        display.Initialize();
        form.FormCreate();
    }
    view::Screen screen;
    shell::Game game;
    shell::TForm1 form;
};

int RunHeadless(const shell::CommandLine& cl, const platform::ImageList& images,
                platform::TextRenderer& text, const std::string& programFolder,
                const std::string& dataFolder) {
    platform::HeadlessDisplay display;
    platform::HeadlessSound sound;
    GameInstance instance(display, sound, images, text, programFolder, dataFolder);
    if (!cl.script.empty()) {
        std::ifstream script(cl.script);
        if (!script) {
            std::cerr << "tessarok: cannot read the script " << cl.script << "\n";
            return 1;
        }
        if (!cl.record.empty()) {
            // The script's matches are recorded into the file named, whatever the options say.
            instance.game.match.OptionFlags |= match::OptionReplay;
            instance.game.Replay.forcedPath = cl.record;
        }
        return shell::RunScript(instance.form, script, std::cout, std::cerr);
    }
    if (!cl.matchPlayers.empty())
        return shell::RunHeadlessMatch(instance.form, cl, std::cout, std::cerr);
    return shell::RunHeadlessReplay(instance.form, cl, std::cout, std::cerr);
}

int RunWindowed(const shell::CommandLine& cl, const platform::ImageList& images,
                platform::TextRenderer& text, const std::string& programFolder,
                const std::string& dataFolder) {
    platform::SdlPlatform sdl;
    try {
        sdl = platform::CreateSdlPlatform(!cl.window);
    } catch (const std::runtime_error& e) {
        ReportFatal(e.what(), false);
        return 1;
    }
    GameInstance instance(*sdl.display, *sdl.sound, images, text, programFolder, dataFolder);
    if (!cl.replay.empty()) {
        const std::string refusal = records::PlayReplayFile(instance.game, cl.replay);
        if (!refusal.empty()) {
            ReportFatal(refusal, false);
            return 1;
        }
    }
    platform::Application& application = *sdl.application;
    instance.game.Terminate = [&application] { application.Terminate(); };
    // Text input (and with it the input method) is on only while the name box is shown.
    instance.game.TextInput = [](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); };
    instance.game.TextInput(false);
    application.Run(instance.form);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto cl = shell::ParseCommandLine({argv + 1, argv + argc}, error);
    if (!cl) {
        std::cerr << "tessarok: " << error << "\n" << Usage;
        return 2;
    }
    const std::string programFolder = platform::ProgramFolder();
    const std::string dataFolder = cl->dataFolder.empty() ? programFolder : cl->dataFolder;
    if (!platform::FolderExists(dataFolder) && !platform::CreateFolder(dataFolder)) {
        ReportFatal("cannot create the data folder " + dataFolder, cl->headless);
        return 1;
    }
    platform::ImageList images;
    images.Load(programFolder);
    // The game cannot draw a single block without its pattern image: say which picture is
    // missing rather than run blind.
    for (const char* name : {"Blocks", "text1"}) {
        if (images.FindImage(name).PatternCount() == 0) {
            ReportFatal(std::string(platform::ImageNotFound(name).what()) + " (" + programFolder +
                            "Images/)",
                        cl->headless);
            return 1;
        }
    }
    platform::TextRenderer text;
    // Every menu is Japanese text: without a face that draws it the game would show empty menus.
    // The message is in English, which a machine without a Japanese face can still show.
    if (!text.HasGlyphs("テサロク", platform::Font{})) {
        ReportFatal(
            "no usable Japanese font face: install IPA P Mincho (Debian: fonts-ipafont-mincho) or "
            "another font with Japanese",
            cl->headless);
        return 1;
    }
    if (cl->headless) return RunHeadless(*cl, images, text, programFolder, dataFolder);
    return RunWindowed(*cl, images, text, programFolder, dataFolder);
}
