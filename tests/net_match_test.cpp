// Two games play a network match over the loopback session: each runs its own seat and mirrors
// the other's from the messages.
#include <gtest/gtest.h>

#include "match/motion.h"
#include "match/penalties.h"
#include "net_game_fixture.h"
#include "platform/keys.h"
#include "shell/scenes.h"

namespace {

using namespace shell;

struct TwoMachines {
    SessionMaker maker{Carrier::Loopback};
    std::unique_ptr<Machine> host, joiner;

    // Both meet in the network menu with computer players of the given strengths on seat 0.
    void Meet(int hostLevel, int joinerLevel) {
        host = std::make_unique<Machine>(maker, maker.Create("Room", "A"));
        host->ChooseNetworkPlayer();
        joiner = std::make_unique<Machine>(maker, maker.Join(host->session->ListeningPort(), "B"));
        joiner->ChooseNetworkPlayer();
        ASSERT_TRUE(RunMachines({host.get(), joiner.get()}, [&] {
            return joiner->game.Scene == SceneNetworkMenu && host->Players().size() == 2;
        }));
        host->game.computer->Seat(host->game.match, 0, hostLevel);
        joiner->game.computer->Seat(joiner->game.match, 0, joinerLevel);
    }
    void BothReady() {
        host->Key(platform::VK_RETURN);
        joiner->Key(platform::VK_RETURN);
        ASSERT_TRUE(RunMachines({host.get(), joiner.get()}, [&] {
            return host->game.Scene == SceneMatch && joiner->game.Scene == SceneMatch;
        }));
    }
    // One tick on each machine, then what each sent arrives at the other.
    void Tick() {
        for (Machine* m : {host.get(), joiner.get()}) match::UpdateSeats(m->game.match);
        for (Machine* m : {host.get(), joiner.get()}) m->game.network->ServiceSession();
    }
    bool Over() const {
        return host->game.match.WinnerSeat >= 0 && joiner->game.match.WinnerSeat >= 0;
    }
};

// The mirror of a seat shows what the seat's own machine shows, as far as the messages tell.
void ExpectMirrors(const match::Match& local, const match::Match& other) {
    const match::TPlayer& seat = local.Seats[0];
    const match::TPlayer& mirror = other.Seats[1];
    EXPECT_EQ(mirror.Lives, seat.Lives);
    EXPECT_EQ(mirror.NextKind, seat.NextKind);
    EXPECT_EQ(mirror.NextRot, seat.NextRot);
    EXPECT_EQ(mirror.PieceKind, seat.PieceKind);
    for (int slot = match::SlotChika; slot <= match::SlotGokyukei; ++slot)
        EXPECT_EQ(mirror.PenaltySlots[slot]->Active, seat.PenaltySlots[slot]->Active) << slot;
}

TEST(NetMatch, BothMachinesBeginWhenBothAreReady) {
    TwoMachines t;
    ASSERT_NO_FATAL_FAILURE(t.Meet(3, 3));
    t.host->Key(platform::VK_RETURN);
    ASSERT_TRUE(RunMachines(
                    {t.host.get(), t.joiner.get()}, [] { return false; }, 0.2) == false);
    EXPECT_EQ(t.host->game.Scene, SceneNetworkMenu);  // alone it waits for the peer's word
    ASSERT_NO_FATAL_FAILURE(t.BothReady());
    // The joiner's word came after the host's match start: the host mirrors it exactly.
    ExpectMirrors(t.joiner->game.match, t.host->game.match);
    // The host's came before the joiner's own match start reset both seats there: the joiner's
    // mirror shows its own draws until the host's first piece message.
    const match::TPlayer& hostSeat = t.host->game.match.Seats[0];
    const match::TPlayer& hostMirror = t.joiner->game.match.Seats[1];
    for (int tick = 0; tick < 600 && hostMirror.PieceY == hostSeat.SpawnY; ++tick) t.Tick();
    EXPECT_EQ(hostMirror.PieceKind, hostSeat.PieceKind);
    EXPECT_EQ(hostMirror.PieceX, hostSeat.PieceX);
    EXPECT_EQ(hostMirror.PieceY, hostSeat.PieceY);
}

TEST(NetMatch, AComputerMatchEndsWithTheSameWinnerOnBothMachines) {
    TwoMachines t;
    ASSERT_NO_FATAL_FAILURE(t.Meet(3, 2));
    ASSERT_NO_FATAL_FAILURE(t.BothReady());
    t.host->game.match.InitialLives = t.joiner->game.match.InitialLives = 1;
    for (int tick = 0; tick < 200000 && !t.Over(); ++tick) {
        t.Tick();
        // Between pieces both machines have had their say: the mirrors agree.
        if (tick % 997 == 0 && t.host->game.match.Seats[0].State == match::Playing &&
            t.joiner->game.match.Seats[0].State == match::Playing) {
            t.Tick();
            EXPECT_EQ(t.joiner->game.match.Seats[1].Lives, t.host->game.match.Seats[0].Lives);
        }
    }
    ASSERT_TRUE(t.Over());
    EXPECT_EQ(t.host->game.match.WinnerSeat, 1 - t.joiner->game.match.WinnerSeat);
    EXPECT_EQ(t.host->game.match.LoserSeat, 1 - t.joiner->game.match.LoserSeat);
}

}  // namespace
