#include "platform/sdl/SdlInit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace kb::sdl {

SdlInit::SdlInit(bool video) {
    // Scaled pictures and text look smooth rather than blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(video ? SDL_INIT_VIDEO : 0) != 0)
        throw std::runtime_error(std::string("Cannot start SDL: ") + SDL_GetError());
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::string error = IMG_GetError();
        SDL_Quit();
        throw std::runtime_error("Cannot start SDL_image: " + error);
    }
    if (TTF_Init() != 0) {
        std::string error = TTF_GetError();
        IMG_Quit();
        SDL_Quit();
        throw std::runtime_error("Cannot start SDL_ttf: " + error);
    }
}

SdlInit::~SdlInit() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace kb::sdl
