#pragma once

namespace platform {

// What a gamepad reports to the game: the directions (d-pad or left stick) and the buttons the
// game uses, by their place on a standard pad (A the lower face button, B the right one).
enum class PadButton { Up, Down, Left, Right, A, B, X, Y, RightShoulder, Start, Back };

}  // namespace platform
