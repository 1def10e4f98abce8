/*
 * Covers the parts below pad input. AutoRepeat times the repeats of one held input. StickDirection
 * turns a stick position into a direction once it is outside the dead zone. PadSeats gives each of
 * up to two pads a seat.
 */
#include <gtest/gtest.h>

#include "platform/auto_repeat.h"
#include "platform/pad_seats.h"
#include "platform/pad_stick.h"

using platform::AutoRepeat;
using platform::PadButton;

TEST(AutoRepeat, AHeldInputRepeatsAfterThePauseAtTheDesktopsRate) {
    AutoRepeat r;
    EXPECT_EQ(r.Due(1000), 0);  // nothing held
    r.Press(1, 1000);
    EXPECT_EQ(r.Due(1000 + AutoRepeat::DelayMs - 1), 0);
    EXPECT_EQ(r.Due(1000 + AutoRepeat::DelayMs), 1);
    // Due counts only repeats not yet reported. The repeat at DelayMs was counted above, so three
    // more are due after three intervals.
    EXPECT_EQ(r.Due(1000 + AutoRepeat::DelayMs + 3 * AutoRepeat::IntervalMs), 3);
    // Another input pressed takes over, and its own pause starts; letting go of the first
    // changes nothing.
    r.Press(2, 2000);
    r.Release(1);
    EXPECT_EQ(r.Held(), 2);
    // The next repeat is timed from the second press, not from the first input's schedule.
    EXPECT_EQ(r.NextDue(), 2000 + AutoRepeat::DelayMs);
    r.Release(2);
    EXPECT_FALSE(r.Held());
    EXPECT_EQ(r.Due(9000), 0);
}

TEST(StickDirection, TheLongerAxisOutsideTheDeadZone) {
    const int far = 32000, near = platform::StickDeadZone;
    struct Case {
        int x, y;
        std::optional<PadButton> direction;
    } cases[] = {
        {0, 0, std::nullopt},
        {near, -near, std::nullopt},
        {-far, 0, PadButton::Left},
        {far, near, PadButton::Right},
        {near + 1, 0, PadButton::Right},
        {-near, -far, PadButton::Up},
        {1000, far, PadButton::Down},
        {-32768, -32768, PadButton::Up},
    };
    // A position counts only when its longer axis passes the dead zone, so exactly StickDeadZone
    // stays centred and one past it does not. When both axes are equal, as at the corner, the
    // vertical axis wins.
    for (const Case& c : cases)
        EXPECT_EQ(platform::StickDirection(c.x, c.y), c.direction) << c.x << "," << c.y;
}

TEST(PadSeats, PadsTakeTheFirstFreeSeatAndKeepIt) {
    platform::PadSeats seats;
    EXPECT_EQ(seats.Attach(7), 0);
    EXPECT_EQ(seats.Attach(3), 1);
    EXPECT_EQ(seats.Attach(9), std::nullopt);  // a third pad plays nothing
    EXPECT_EQ(seats.Attach(7), 0);             // announced again: the same seat
    EXPECT_EQ(seats.Detach(7), 0);
    EXPECT_EQ(seats.Detach(9), std::nullopt);
    EXPECT_EQ(seats.SeatOf(3), 1);
    // Pad 5 takes seat 0, freed when pad 7 left, since the first free seat is used.
    EXPECT_EQ(seats.Attach(5), 0);
}
