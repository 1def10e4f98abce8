// libFuzzer target for the network message handler: a whole game on the headless services, met by
// a peer over the loopback session, brought to the stand the input's first byte chooses, then
// handed the input's messages through the session's message event with frames in between.
// Nothing may crash, the local seat keeps to the rules after every message and frame, and no
// record file is written unless a running match reached its game set.
//
// Input: byte 0 the stand (below), then steps until the input ends, each led by one byte op:
//   op % 4 == 0  a message of code op / 4 at its code's exact size (8 bytes for the codes that
//                do not occur: 2, 12, 23 and up); its counter bytes and body follow in the input
//   op % 4 == 1  a message of next-byte length, every byte from the input (header included)
//   op % 4 == 2  a message of the next two bytes' length (little-endian, at most 8191), from the
//                input as far as it goes, zeros after
//   op % 4 == 3  op / 4 % 4 + 1 frames of one tick each (40 in all at most)
// Missing input bytes read as zeros. Three frames follow the last step.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/flow.h"
#include "match/motion.h"
#include "net/match_messages.h"
#include "net/network_game.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/images.h"
#include "platform/keys.h"
#include "platform/loopback_session.h"
#include "platform/text.h"
#include "shell/game_window.h"
#include "shell/scenes.h"
#include "tests/seat_invariants.h"
#include "tests/well_fixture.h"

namespace {

// A frame draws the whole match screen, the slowest thing here by far: an input's frame steps stop
// after this many, so that every input stays quick.
constexpr int FramesPerInput = 40;

// The scenes of a match under way: its opening card, play, the pause and the quit question. The
// peer may lose while this side still shows the card, as nothing keeps the machines in step.
bool InMatch(uint8_t scene) {
    return scene == shell::SceneMatch || scene == shell::SceneEffect ||
           scene == shell::ScenePause || scene == shell::SceneQuitQuestion;
}

// Where the game stands when the messages begin.
enum Stand : uint8_t {
    MenuOnly,        // the network menu, nobody ready
    LocalReadyOnly,  // the network menu after this side's "ready"
    Playing,         // a running match, the local seat playing
    Clearing,        // ... the local seat showing its clear
    Dying,           // ... the local seat dying
    Wiping,          // ... the local seat's round complete, its well wiping
    AfterGameSet,    // the local seat lost: the result card
    ResultScreen,    // the result screen after the card
    Stands
};

// Made once per process: the pictures, the fonts, the display and the screen with its decoded
// backgrounds (only pixels carry over from one input to the next), and a data folder of our own.
struct Process {
    platform::ImageList images;
    platform::TextRenderer text;
    platform::HeadlessDisplay display;
    view::Screen screen{display, images, text, platform::ProgramFolder()};
    bool displayReady = false;
    std::string data;

    Process() {
        images.Load(platform::ProgramFolder());
        char name[] = "/tmp/tessarok_net_fuzz_XXXXXX";
        if (!mkdtemp(name)) std::abort();
        data = std::string(name) + "/";
    }
    ~Process() { std::filesystem::remove_all(data); }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
            names.push_back(entry.path().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void Empty() const {
        for (const auto& entry : std::filesystem::directory_iterator(data))
            std::filesystem::remove_all(entry.path());
    }
};

Process& TheProcess() {
    static Process process;
    return process;
}

// The peer's side of the session: it is there, and hears nothing it must answer.
struct QuietPeer : platform::SessionEvents {
    void OnSessionMessage(const platform::SessionPlayer&, std::span<const uint8_t>) override {}
    void OnPlayerJoined(const platform::SessionPlayer&) override {}
    void OnPlayerLeft(const platform::SessionPlayer&) override {}
};

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Done() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    void Fill(uint8_t* out, size_t n) {
        const size_t have = std::min(n, size_ - std::min(at_, size_));
        std::copy_n(data_ + at_, have, out);
        std::fill(out + have, out + n, 0);
        at_ += have;
    }

private:
    const uint8_t* data_;
    size_t size_, at_ = 0;
};

class Run {
public:
    explicit Run(Process& process)
        : process_(process),
          host_(wire_.MakeSession()),
          peer_(wire_.MakeSession()),
          game_(process.screen, sound_, process.data),
          window_(game_) {
        game_.session = host_.get();
        if (!process.displayReady) {
            process.display.OnInitialize = [this] { window_.OnDisplayInitialized(); };
            process.display.Initialize();
            process.display.OnInitialize = nullptr;
            process.displayReady = true;
        }
        window_.FormCreate();
    }
    ~Run() { window_.FormDestroy(); }

    // The network menu with the peer in the session, then on to the stand.
    void Reach(Stand stand) {
        platform::SessionRequest create;
        create.SessionName = "Room";
        create.PlayerName = "A";
        create.Port = 0;
        game_.network->Lobby = create;
        game_.network->StartNetworkPlay();  // as a lobby's start skips player selection
        if (game_.Scene != shell::SceneNetworkMenu) std::abort();
        platform::SessionRequest join;
        join.Create = false;
        join.Address = "127.0.0.1:" + std::to_string(host_->ListeningPort());
        join.PlayerName = "B";
        peer_->SetEvents(&quiet_);
        peer_->OpenSession(join);
        for (int i = 0; i < 20 && host_->Players().size() < 2; ++i) {
            peer_->Service();
            Frames(1);
        }
        if (host_->Players().size() < 2) std::abort();
        from_ = host_->Players()[1];
        net::NetworkMatch* network = game_.network->Match();
        if (!network) std::abort();
        watch_.Install(game_.match);
        if (stand == MenuOnly) {
            untouched_ = Snapshot::Of(game_.match.Seats[0]);  // nothing may change it yet
            return;
        }

        Key(platform::VK_RETURN);  // ready: the match start, and the word to the peer
        if (!network->LocalIsReady()) std::abort();
        if (stand == LocalReadyOnly) return;

        // The peer's word: the opening card, then the match.
        net::MessageWriter ready(net::MsgReady, 1);
        net::WritePieceBlock(ready.Body(), {3, 4, 0, 0, 1, 0});
        Deliver(ready.Finish());
        // The card's tiles take a hundred frames; its end is where play begins.
        if (game_.Scene != shell::SceneEffect) std::abort();
        game_.TileEffect->BeginPlay();
        if (game_.Scene != shell::SceneMatch || !network->Started()) std::abort();
        match::Match& m = game_.match;
        switch (stand) {
            case Clearing:
                // An upright bar dropped into the gap fills the bottom row.
                testwell::SetWell(m, 0, {"####.#####"});
                testwell::PlacePiece(m, 0, 0, 1, 3, 20);
                match::MovePiece(m, 0, 0, 1);  // resting on the floor: it locks
                if (m.Seats[0].State != match::Vanishing) std::abort();
                break;
            case Dying:
                match::Die(m, 0);
                break;
            case Wiping:
                match::CompleteRound(m, 0, 0);
                break;
            case AfterGameSet:
            case ResultScreen:
                match::GameSet(m, 0);
                if (game_.Scene != shell::SceneEffect) std::abort();
                if (stand == ResultScreen) game_.TileEffect->FinishResult();
                break;
            default:
                break;
        }
        Check("the stand");
    }

    void Steps(Input& in) {
        filesBefore_ = process_.Files();
        gameSetsBefore_ = watch_.gameSets;
        frames_ = 0;
        while (!in.Done()) {
            const uint8_t op = in.Byte();
            std::vector<uint8_t> bytes;
            switch (op % 4) {
                case 0: {
                    const int32_t code = op / 4;
                    const size_t size = std::max<size_t>(net::MessageSize(code), 8);
                    bytes.resize(size);
                    for (int k = 0; k < 4; ++k) bytes[k] = static_cast<uint8_t>(code >> (8 * k));
                    in.Fill(bytes.data() + 4, size - 4);
                    break;
                }
                case 1:
                    bytes.resize(in.Byte());
                    in.Fill(bytes.data(), bytes.size());
                    break;
                case 2: {
                    const size_t low = in.Byte();
                    bytes.resize((low | size_t{in.Byte()} << 8) % 8192);
                    in.Fill(bytes.data(), bytes.size());
                    break;
                }
                default:
                    Frames(std::min(op / 4 % 4 + 1, FramesPerInput - frames_));
                    continue;
            }
            Deliver(bytes);
        }
        Frames(3);
        // Record files change only with a game set that ended a running match.
        if (watch_.gameSets == gameSetsBefore_ && process_.Files() != filesBefore_) {
            std::fprintf(stderr, "a record file was written without a game set\n");
            std::abort();
        }
    }

private:
    Process& process_;
    platform::LoopbackNetwork wire_;
    std::unique_ptr<platform::Session> host_, peer_;
    QuietPeer quiet_;
    platform::HeadlessSound sound_;
    shell::Game game_;
    shell::GameWindow window_;
    seatcheck::SeamWatch watch_;
    platform::SessionPlayer from_;
    std::vector<std::string> filesBefore_;
    int gameSetsBefore_ = 0;
    int frames_ = 0;
    // The local seat in the menu, before any match start.
    struct Snapshot {
        match::Grid well;
        int32_t lives;
        uint8_t state;
        int32_t nextKind;
        static Snapshot Of(const match::TPlayer& p) {
            return {p.Well, p.Lives, p.State, p.NextKind};
        }
        bool operator==(const Snapshot&) const = default;
    };
    std::optional<Snapshot> untouched_;

    void Key(uint16_t key) {
        window_.FormKeyDown(key);
        Frames(1);
    }

    // The way the session hands a message over.
    void Deliver(const std::vector<uint8_t>& bytes) {
        Step("a message", [&] { game_.network->OnSessionMessage(from_, bytes); });
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step("a frame", [&] { window_.RunFrame(1); });
        frames_ += n;
    }

    // A game set in the step, and with it the records, must end a running match.
    template <typename Action>
    void Step(const char* what, const Action& action) {
        const uint8_t scene = game_.Scene;
        const bool running = InMatch(scene) && game_.match.WinnerSeat < 0 &&
                             game_.network->Match() && game_.network->Match()->Started();
        const int gameSets = watch_.gameSets;
        const uint8_t state = game_.match.Seats[0].State;
        action();
        if (watch_.gameSets != gameSets && !running) {
            std::fprintf(stderr, "a game set after %s in scene %d outside a running match\n", what,
                         scene);
            std::abort();
        }
        Check(what, state);
    }

    void Check(const char* after, int stateBefore = -1) {
        if (!watch_.Installed(game_.match)) return;  // before the match seams stand
        const match::TPlayer& local = game_.match.Seats[0];
        if (untouched_) {
            if (!(Snapshot::Of(local) == *untouched_)) {
                std::fprintf(stderr, "after %s the local seat changed before any match\n", after);
                std::abort();
            }
            return;
        }
        seatcheck::SeatCheck check(game_.match, watch_.locks);
        const uint8_t before =
            stateBefore < 0 ? game_.match.Seats[0].State : static_cast<uint8_t>(stateBefore);
        const std::string problems = check.Problems(0, before);
        if (problems.empty()) return;
        std::fprintf(stderr, "after %s in scene %d:\n%s", after, game_.Scene, problems.c_str());
        std::abort();
    }
};

}  // namespace

// The font library keeps its caches to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Process& process = TheProcess();
    Input in(data, size);
    const auto stand = static_cast<Stand>(in.Byte() % Stands);
    {
        Run run(process);
        run.Reach(stand);
        run.Steps(in);
    }
    process.Empty();
    return 0;
}
