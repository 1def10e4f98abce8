// Program entry: reads the command line, picks the real or the headless services, starts the game.
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/enet_session.h"
#include "platform/files.h"
#include "platform/game_folders.h"
#include "platform/headless.h"
#include "platform/images.h"
#include "platform/sdl_platform.h"
#include "platform/text.h"
#include "shell/command_line.h"
#include "shell/credits.h"
#include "shell/game_window.h"
#include "shell/headless_match.h"
#include "shell/headless_script.h"

namespace {

// A joiner started by a lobby keeps trying this long, so the host may start a little later.
constexpr double LobbyJoinPatienceMs = 10000;

void ReportFatal(const std::string& message, bool headless) {
    std::cerr << "tessarok: " << message << "\n";
    if (!headless) platform::ShowErrorBox("Tessarok X", message);
}

// The session a lobby asked for on the command line, if any.
std::optional<platform::SessionRequest> LobbyRequest(const shell::CommandLine& cl) {
    if (cl.hostSession.empty() && cl.joinAddress.empty()) return std::nullopt;
    platform::SessionRequest request;
    request.Create = !cl.hostSession.empty();
    request.SessionName = cl.hostSession;
    request.PlayerName = cl.name.value_or("");
    request.Address = cl.joinAddress;
    request.Port = cl.port.value_or(platform::DefaultSessionPort);
    request.PatienceMs = LobbyJoinPatienceMs;
    return request;
}

// The game proper on whichever display and sound device: what the window's creation does. The
// network is ENet in the game and in headless runs alike.
struct GameInstance {
    GameInstance(platform::Display& display, platform::SoundDevice& sound,
                 const platform::ImageList& images, platform::TextRenderer& text,
                 const std::string& assetFolder, const std::string& dataFolder,
                 const shell::CommandLine& cl)
        : screen(display, images, text, assetFolder),
          session(platform::MakeEnetSession()),
          game(screen, sound, dataFolder),
          window(game) {
        game.session = session.get();
        display.OnInitialize = [this] { window.OnDisplayInitialized(); };
        display.Initialize();
        window.FormCreate();
        game.network->Lobby = LobbyRequest(cl);
    }
    ~GameInstance() { window.FormDestroy(); }
    view::Screen screen;
    std::unique_ptr<platform::Session> session;
    shell::Game game;
    shell::GameWindow window;
};

int RunHeadless(const shell::CommandLine& cl, const platform::ImageList& images,
                platform::TextRenderer& text, const std::string& assetFolder,
                const std::string& dataFolder) {
    platform::HeadlessDisplay display;
    platform::HeadlessSound sound;
    GameInstance instance(display, sound, images, text, assetFolder, dataFolder, cl);
    if (!cl.script.empty()) {
        std::ifstream script(cl.script);
        if (!script) {
            std::cerr << "tessarok: cannot read the script " << cl.script << "\n";
            return 1;
        }
        if (!cl.record.empty()) {
            // The script's matches are recorded into the file named, whatever the options say.
            instance.game.match.OptionFlags |= match::OptionReplay;
            instance.game.Recorder.forcedPath = cl.record;
        }
        return shell::RunScript(instance.window, script, std::cout, std::cerr);
    }
    if (!cl.matchPlayers.empty() && instance.game.network->Lobby)
        return shell::RunHeadlessNetworkMatch(instance.window, cl, std::cout, std::cerr);
    if (!cl.matchPlayers.empty())
        return shell::RunHeadlessMatch(instance.window, cl, std::cout, std::cerr);
    return shell::RunHeadlessReplay(instance.window, cl, std::cout, std::cerr);
}

int RunWindowed(const shell::CommandLine& cl, const platform::ImageList& images,
                platform::TextRenderer& text, const std::string& assetFolder,
                const std::string& dataFolder) {
    platform::SdlPlatform sdl;
    try {
        sdl = platform::CreateSdlPlatform(!cl.window);
    } catch (const std::runtime_error& e) {
        ReportFatal(e.what(), false);
        return 1;
    }
    GameInstance instance(*sdl.display, *sdl.sound, images, text, assetFolder, dataFolder, cl);
    if (!cl.replay.empty()) {
        const std::string refusal = shell::PlayReplayFile(instance.game, cl.replay);
        if (!refusal.empty()) {
            ReportFatal(refusal, false);
            return 1;
        }
    }
    platform::Application& application = *sdl.application;
    instance.game.Terminate = [&application] { application.Terminate(); };
    // Text input (and with it the input method) is on only while the name box is shown.
    instance.game.TextInput = [&application](bool on) { application.SetTextInput(on); };
    instance.game.TextInput(false);
    application.Run(instance.window);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto cl = shell::ParseCommandLine({argv + 1, argv + argc}, error);
    if (!cl) {
        std::cerr << "tessarok: " << error << "\n" << shell::UsageText();
        return 2;
    }
    if (const std::string problem = shell::LobbyProblem(*cl); !problem.empty()) {
        std::cerr << "tessarok: " << problem << "\n";
        return 2;
    }
    if (cl->help) {
        std::cout << shell::HelpText();
        return 0;
    }
    if (cl->version) {
        std::cout << shell::CreditLines[0] << "\n";
        return 0;
    }
    const platform::GameFolders folders = platform::ChooseGameFolders(
        platform::GatherFolderFacts(platform::ProgramFolder(), cl->dataFolder));
    platform::ImageList images;
    images.Load(folders.assets);
    // The game cannot draw a single block without its pattern image: say which picture is
    // missing rather than run blind.
    for (const char* name : {"Blocks", "text1"}) {
        if (images.FindImage(name).PatternCount() == 0) {
            ReportFatal(std::string(platform::ImageNotFound(name).what()) + " (" + folders.assets +
                            "Images/)",
                        cl->headless);
            return 1;
        }
    }
    if (!platform::FolderExists(folders.data) && !platform::CreateFolder(folders.data)) {
        ReportFatal("cannot create the data folder " + folders.data, cl->headless);
        return 1;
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
    if (cl->headless) return RunHeadless(*cl, images, text, folders.assets, folders.data);
    return RunWindowed(*cl, images, text, folders.assets, folders.data);
}
