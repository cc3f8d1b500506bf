#include "platform/sdl/SdlInit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace kb::sdl {

namespace {

// SDL falls back to a driver without a screen when there is no display; a window there would
// play on unseen for ever. Only one asked for by name (SDL_VIDEODRIVER) is taken.
bool OnADisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

}  // namespace

SdlInit::SdlInit(bool video) : video_(video) {
    // Headless, nothing of SDL needs starting: its pictures and files work without it, and not
    // starting it keeps the library unopened until a capture asks for it.
    if (video) StartVideo();
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::string error = IMG_GetError();
        StopVideo();
        throw std::runtime_error("Cannot start SDL_image: " + error);
    }
    if (TTF_Init() != 0) {
        std::string error = TTF_GetError();
        IMG_Quit();
        StopVideo();
        throw std::runtime_error("Cannot start SDL_ttf: " + error);
    }
}

SdlInit::~SdlInit() {
    TTF_Quit();
    IMG_Quit();
    StopVideo();
}

void SdlInit::StartVideo() {
    // Scaled pictures and text look smooth rather than blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const std::string withoutWindow =
        "; kotori-bento --headless --script FILE or --headless --bot --days N runs the game "
        "without a window";
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("Cannot start SDL: ") + SDL_GetError() +
                                 withoutWindow);
    if (!OnADisplay()) {
        SDL_Quit();
        throw std::runtime_error("There is no display to open the game's window on" +
                                 withoutWindow);
    }
}

void SdlInit::StopVideo() {
    if (video_) SDL_Quit();
}

}  // namespace kb::sdl
