#pragma once

namespace kb::sdl {

// Keeps SDL, SDL_image and SDL_ttf initialised while it lives. SDL and its video are started
// only for a window, so headless runs need no display. One at a time per process, as SDL_Quit ends
// all of SDL. Throws std::runtime_error when SDL cannot start.
class SdlInit {
public:
    explicit SdlInit(bool video);
    ~SdlInit();
    SdlInit(const SdlInit&) = delete;
    SdlInit& operator=(const SdlInit&) = delete;

private:
    void StartVideo();
    void StopVideo();

    bool video_;
};

}  // namespace kb::sdl
