#pragma once

#include <cstdint>
#include <span>

namespace kb::sdl {

// The game's icon as a PNG file: dist/icons/64x64.png, built into the program at configure time
// (WindowIcon.cpp.in) so that a window opened from the build tree shows it as well.
extern const std::span<const std::uint8_t> kWindowIcon;

}  // namespace kb::sdl
