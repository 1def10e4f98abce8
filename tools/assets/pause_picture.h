#pragma once

#include "image.h"

namespace assets {

// "Escape.bmp", 640×480: what stands on screen while a match is paused (Space resumes).
Image MakePausePicture();

}  // namespace assets
