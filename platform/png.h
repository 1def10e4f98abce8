#pragma once
#include <string>

#include "platform/surface.h"

namespace platform {

// Saves a surface as a PNG picture (the `shot` of headless scripts and the screenshot key).
bool SavePng(const Surface& surface, const std::string& path);

}  // namespace platform
