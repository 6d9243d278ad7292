// A picture as a PNG file's bytes: 8-bit RGBA, compressed with zlib, which every Linux system
// has.
#pragma once

#include "resources/picture.h"

#include <string>

// The PNG file of the picture; empty where compressing fails.
[[nodiscard]] std::string Png(const Picture &picture);
