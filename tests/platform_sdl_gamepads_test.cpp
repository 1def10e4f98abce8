/*
 * Drives SdlGamepads with SDL virtual joysticks and records what reaches the game through a
 * Recorder that implements WindowEvents. Each change to a virtual pad is followed by Pump. Pump
 * polls SDL's queue and hands every event to Dispatch with the fixture's fixed time, so attach,
 * button and stick events arrive in order. Held directions repeat only when a test calls Repeat
 * with a later time.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl_gamepads.h"

namespace {

using platform::PadButton;

// What the pads told the game, in order.
struct Recorder : platform::WindowEvents {
    // Entries read "seat button" for a press, "seat + name" on attach and "seat -" on detach, so
    // whole sequences can be compared as string vectors.
    std::vector<std::string> said;
    // Frame timer, key and display-mode events are not about pads and are ignored.
    void OnFrameTimer(int) override {}
    void FormKeyDown(uint16_t) override {}
    void ToggleDisplayMode() override {}
    void PadPressed(int seat, PadButton b) override {
        said.push_back(std::to_string(seat) + " " + std::to_string(static_cast<int>(b)));
    }
    void PadAttached(int seat, const std::string& name) override {
        said.push_back(std::to_string(seat) + " + " + name);
    }
    void PadDetached(int seat) override { said.push_back(std::to_string(seat) + " -"); }
};

std::string Press(int seat, PadButton b) {
    return std::to_string(seat) + " " + std::to_string(static_cast<int>(b));
}

// SDL's virtual joysticks stand in for pads: described as game controllers with every standard
// button and axis, their button i is SDL_CONTROLLER_BUTTON i.
struct VirtualPads : ::testing::Test {
    platform::SdlGamepads pads;
    Recorder events;
    // Dispatch always sees this time, and repeat times in the tests are offsets from it.
    uint64_t now = 1000;

    VirtualPads() { pads.Open(); }
    ~VirtualPads() override {
        // Virtual joysticks are detached from the highest index down, so removing one does not
        // move those still to be visited. The final Pump lets SdlGamepads see the removals.
        for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
            if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
        Pump();
    }
    SDL_Joystick* Attach(const char* name) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // Every bit set in both masks marks each standard axis and button as present.
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        // The index is turned into an instance id, which finds the joystick opened while Pump
        // dispatched the attach event.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        Pump();
        return SDL_JoystickFromInstanceID(id);
    }
    void Detach(SDL_Joystick* joystick) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        // The device index is looked up again by instance id, because indices change as pads come
        // and go.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        Pump();
    }
    void Pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) pads.Dispatch(event, events, now);
    }
    void Button(SDL_Joystick* j, SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(j, b, down ? 1 : 0);
        Pump();
    }
    void Stick(SDL_Joystick* j, int x, int y) {
        SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
        Pump();
    }
    // Returns what was recorded since the last call and clears it, so each check sees only new
    // events.
    std::vector<std::string> Take() { return std::exchange(events.said, {}); }
};

}  // namespace

TEST_F(VirtualPads, ButtonsAndTheDpadReachTheFirstPadsSeat) {
    SDL_Joystick* pad = Attach("Left pad");
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"0 + Left pad"}));
    const std::pair<SDL_GameControllerButton, PadButton> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_X, PadButton::X},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    };
    for (const auto& [sdl, pad_button] : buttons) {
        Button(pad, sdl, true);
        Button(pad, sdl, false);
        // A press and a release give one entry, because releases are not passed to the game.
        EXPECT_EQ(Take(), (std::vector<std::string>{Press(0, pad_button)})) << int{sdl};
    }
    Button(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);  // a button the game does not use
    EXPECT_TRUE(Take().empty());
}

TEST_F(VirtualPads, AHeldDirectionRepeatsLikeAHeldKeyAndTheStickHasADeadZone) {
    SDL_Joystick* pad = Attach("Pad");
    Take();
    // This offset lies inside the dead zone, so nothing is sent.
    Stick(pad, -8000, 3000);  // resting a little off centre
    EXPECT_TRUE(Take().empty());
    Stick(pad, -30000, 3000);
    EXPECT_EQ(Take(), (std::vector<std::string>{Press(0, PadButton::Left)}));
    // Repeats are timed from the push at now. One millisecond before DelayMs nothing is due. At
    // DelayMs plus one interval, two presses are owed: the first repeat and the next.
    pads.Repeat(events, now + platform::AutoRepeat::DelayMs - 1);
    EXPECT_TRUE(Take().empty());
    pads.Repeat(events, now + platform::AutoRepeat::DelayMs + platform::AutoRepeat::IntervalMs);
    EXPECT_EQ(Take(), std::vector<std::string>(2, Press(0, PadButton::Left)));
    Stick(pad, 0, 0);
    pads.Repeat(events, now + 5000);
    EXPECT_TRUE(Take().empty());
    // Centring the stick lets go of the direction, so no repeat is pending.
    EXPECT_FALSE(pads.NextRepeat());

    Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    pads.Repeat(events, now + platform::AutoRepeat::DelayMs);
    Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    pads.Repeat(events, now + 5000);
    // The held d-pad gives its press and one repeat at DelayMs. After release nothing more comes,
    // even at now + 5000.
    EXPECT_EQ(Take(), std::vector<std::string>(2, Press(0, PadButton::Down)));
}

TEST_F(VirtualPads, PadsComeAndGoAndTheSecondPlaysTheRightSeat) {
    SDL_Joystick* first = Attach("First");
    SDL_Joystick* second = Attach("Second");
    SDL_Joystick* third = Attach("Third");  // no seat left for it
    // Only two seats exist, so the third pad is never announced.
    EXPECT_EQ(Take(), (std::vector<std::string>{"0 + First", "1 + Second"}));
    Button(second, SDL_CONTROLLER_BUTTON_A, true);
    Button(third, SDL_CONTROLLER_BUTTON_A, true);
    // The button on the pad without a seat reaches nothing.
    EXPECT_EQ(Take(), (std::vector<std::string>{Press(1, PadButton::A)}));
    Detach(first);
    EXPECT_EQ(Take(), (std::vector<std::string>{"0 -"}));
    Detach(third);
    // Detaching the pad without a seat is silent.
    EXPECT_TRUE(Take().empty());
    Attach("Fourth");
    // The freed seat 0 goes to the next pad while the second pad keeps seat 1.
    EXPECT_EQ(Take(), (std::vector<std::string>{"0 + Fourth"}));
}
