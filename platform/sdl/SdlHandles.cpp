/*
 * Pairs four SDL object types with their matching destroy calls, picked by overload on the pointer
 * type, so one deleter serves every owning pointer.
 */
#include "platform/sdl/SdlHandles.h"

#include <SDL.h>

namespace kb::sdl {

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}
void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}
void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

}  // namespace kb::sdl
