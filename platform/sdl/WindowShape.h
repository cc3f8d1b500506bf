#pragma once

namespace kb::sdl {

// How the game's window opens: its size in screen pixels when not fullscreen, a phone's portrait
// screen unless asked otherwise.
struct WindowShape {
    static constexpr int kDefaultWidth = 450;
    static constexpr int kDefaultHeight = 800;

    int width = kDefaultWidth;
    int height = kDefaultHeight;
    bool fullscreen = false;
};

}  // namespace kb::sdl
