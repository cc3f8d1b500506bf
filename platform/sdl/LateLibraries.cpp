// SDL2 and SDL_image, SDL_ttf and SDL_mixer on the desktop, opened at the first call that needs
// them instead of with the program. SDL2 brings some fifty libraries of its own (X11, Wayland,
// PulseAudio, ALSA, D-Bus...) and the other three bring FreeType, HarfBuzz, GLib and the picture
// and sound decoders: loading them all took most of a headless start, and a headless run opens
// no window, plays no sound, and draws text or decodes a picture only for a capture. The game
// calls the functions as SDL's headers declare them; these definitions find the library's own
// and pass the call on. A start asked for (IMG_Init, TTF_Init, Mix_Init) before the library is
// open is counted and made when it opens. When a library cannot be opened, each call fails as a
// failed call of the library itself would, with SDL's error saying why (SDL_GetError's own text
// when SDL2 itself is missing). A library is never closed: those it brings keep state of their
// own that unloading them would leave dangling. The browser build has all four built in.
#ifndef __EMSCRIPTEN__

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include <algorithm>
#include <mutex>
#include <string>

namespace kb::sdl {

namespace {

void ReportThroughSdl(const std::string& why) {
    SDL_SetError("%s", why.c_str());
}

class LateLibrary {
public:
    using StartFunction = void (*)(void* handle, int starts, int flags);
    // Says why a call fails: SDL's error for the libraries built on SDL; for SDL itself, whose
    // error cannot be set without it, the log (and `Why` for SDL_GetError).
    using ReportFunction = void (*)(const std::string& why);

    LateLibrary(const char* file, StartFunction start, ReportFunction report = ReportThroughSdl)
        : file_(file), start_(start), report_(report) {}

    // The library's function of that name, the library opened (and started as often as asked so
    // far) at the first call; null, the failure reported, when it cannot be had.
    template <class F>
    F Function(const char* name) {
        std::string failure;
        F f = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (!Open()) {
                failure = "cannot load " + std::string(file_) + ": " + error_;
            } else {
                f = reinterpret_cast<F>(::dlsym(handle_, name));
                if (!f) failure = std::string(file_) + " has no " + name;
            }
        }
        // Reported outside the lock: reporting may call into SDL, which may be opened by this.
        if (!f) report_(failure);
        return f;
    }

    // A start (with its flags) or a stop asked for: true when the library is open and the call
    // should go on to it, false when it was counted until the library opens.
    bool Start(int flags) { return Count(+1, flags); }
    bool Stop() { return Count(-1, 0); }

    // Why the library could not be opened; empty while it could, or has not been tried.
    std::string Why() {
        std::lock_guard lock(mutex_);
        return error_;
    }

private:
    bool Count(int step, int flags) {
        std::lock_guard lock(mutex_);
        if (tried_) return true;
        starts_ = std::max(0, starts_ + step);
        flags_ = starts_ > 0 ? flags_ | flags : 0;
        return false;
    }

    bool Open() {
        if (!tried_) {
            tried_ = true;
            handle_ = ::dlopen(file_, RTLD_NOW | RTLD_LOCAL);
            if (!handle_) {
                const char* why = ::dlerror();
                error_ = why ? why : "not found";
            } else if (starts_ > 0) {
                start_(handle_, starts_, flags_);
            }
        }
        return handle_ != nullptr;
    }

    const char* file_;
    StartFunction start_;
    ReportFunction report_;
    std::mutex mutex_;
    bool tried_ = false;
    void* handle_ = nullptr;  // kept open to the end of the process
    std::string error_;
    int starts_ = 0;
    int flags_ = 0;
};

LateLibrary& Image() {
    static LateLibrary library("libSDL2_image-2.0.so.0", [](void* handle, int, int flags) {
        if (auto init = reinterpret_cast<decltype(&IMG_Init)>(::dlsym(handle, "IMG_Init")))
            init(flags);
    });
    return library;
}

LateLibrary& Fonts() {
    static LateLibrary library("libSDL2_ttf-2.0.so.0", [](void* handle, int starts, int) {
        if (auto init = reinterpret_cast<decltype(&TTF_Init)>(::dlsym(handle, "TTF_Init")))
            for (int i = 0; i < starts; ++i) init();
    });
    return library;
}

LateLibrary& Sound() {
    static LateLibrary library("libSDL2_mixer-2.0.so.0", [](void* handle, int, int flags) {
        if (auto init = reinterpret_cast<decltype(&Mix_Init)>(::dlsym(handle, "Mix_Init")))
            init(flags);
    });
    return library;
}

// SDL2 itself, which has nothing to start before it opens: the game starts it for a window only.
LateLibrary& Sdl() {
    static LateLibrary library(
        "libSDL2-2.0.so.0", [](void*, int, int) {},
        [](const std::string& why) { Log::Warning("SDL: " + why); });
    return library;
}

template <auto Self>
struct SdlFunction;

// One SDL function, found at its first call and kept: unlike the other libraries' calls, SDL's
// are made many times a frame.
template <class R, class... A, R (*Self)(A...)>
struct SdlFunction<Self> {
    static R (*Real(const char* name))(A...) {
        static const auto real = Sdl().Function<R (*)(A...)>(name);
        return real;
    }
};

// Passes a call on to SDL's function; `failed` is what the call gives when SDL cannot be had,
// as SDL's own failed calls give it.
template <auto Self, class Failed, class... A>
auto Forward(const char* name, Failed failed, A... args) {
    auto real = SdlFunction<Self>::Real(name);
    return real ? real(args...) : failed;
}

template <auto Self, class... A>
void ForwardVoid(const char* name, A... args) {
    if (auto real = SdlFunction<Self>::Real(name)) real(args...);
}

}  // namespace

}  // namespace kb::sdl

using kb::sdl::Fonts;
using kb::sdl::Forward;
using kb::sdl::ForwardVoid;
using kb::sdl::Image;
using kb::sdl::Sdl;
using kb::sdl::Sound;

// Until the library opens, a start claims every format asked for: whether one is missing shows
// at the first picture.
int IMG_Init(int flags) {
    if (!Image().Start(flags)) return flags;
    auto real = Image().Function<decltype(&IMG_Init)>("IMG_Init");
    return real ? real(flags) : 0;
}

void IMG_Quit(void) {
    if (!Image().Stop()) return;
    auto real = Image().Function<decltype(&IMG_Quit)>("IMG_Quit");
    if (real) real();
}

SDL_Surface* IMG_Load(const char* file) {
    auto real = Image().Function<decltype(&IMG_Load)>("IMG_Load");
    return real ? real(file) : nullptr;
}

SDL_Surface* IMG_Load_RW(SDL_RWops* src, int freesrc) {
    auto real = Image().Function<decltype(&IMG_Load_RW)>("IMG_Load_RW");
    if (real) return real(src, freesrc);
    if (src && freesrc) SDL_RWclose(src);
    return nullptr;
}

int IMG_SavePNG(SDL_Surface* surface, const char* file) {
    auto real = Image().Function<decltype(&IMG_SavePNG)>("IMG_SavePNG");
    return real ? real(surface, file) : -1;
}

int TTF_Init(void) {
    if (!Fonts().Start(0)) return 0;
    auto real = Fonts().Function<decltype(&TTF_Init)>("TTF_Init");
    return real ? real() : -1;
}

void TTF_Quit(void) {
    if (!Fonts().Stop()) return;
    auto real = Fonts().Function<decltype(&TTF_Quit)>("TTF_Quit");
    if (real) real();
}

TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
    auto real = Fonts().Function<decltype(&TTF_OpenFont)>("TTF_OpenFont");
    return real ? real(file, ptsize) : nullptr;
}

void TTF_CloseFont(TTF_Font* font) {
    auto real = Fonts().Function<decltype(&TTF_CloseFont)>("TTF_CloseFont");
    if (real) real(font);
}

void TTF_SetFontWrappedAlign(TTF_Font* font, int align) {
    auto real = Fonts().Function<decltype(&TTF_SetFontWrappedAlign)>("TTF_SetFontWrappedAlign");
    if (real) real(font, align);
}

SDL_Surface* TTF_RenderUTF8_Blended_Wrapped(TTF_Font* font, const char* text, SDL_Color fg,
                                            Uint32 wrapLength) {
    auto real = Fonts().Function<decltype(&TTF_RenderUTF8_Blended_Wrapped)>(
        "TTF_RenderUTF8_Blended_Wrapped");
    return real ? real(font, text, fg, wrapLength) : nullptr;
}

// The mixer is opened by the first device that opens; until then only its start is counted.
int Mix_Init(int flags) {
    if (!Sound().Start(flags)) return flags;
    auto real = Sound().Function<decltype(&Mix_Init)>("Mix_Init");
    return real ? real(flags) : 0;
}

void Mix_Quit(void) {
    if (!Sound().Stop()) return;
    auto real = Sound().Function<decltype(&Mix_Quit)>("Mix_Quit");
    if (real) real();
}

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    auto real = Sound().Function<decltype(&Mix_OpenAudio)>("Mix_OpenAudio");
    return real ? real(frequency, format, channels, chunksize) : -1;
}

void Mix_CloseAudio(void) {
    auto real = Sound().Function<decltype(&Mix_CloseAudio)>("Mix_CloseAudio");
    if (real) real();
}

int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    auto real = Sound().Function<decltype(&Mix_QuerySpec)>("Mix_QuerySpec");
    return real ? real(frequency, format, channels) : 0;
}

int Mix_AllocateChannels(int numchans) {
    auto real = Sound().Function<decltype(&Mix_AllocateChannels)>("Mix_AllocateChannels");
    return real ? real(numchans) : 0;
}

Mix_Chunk* Mix_LoadWAV(const char* file) {
    auto real = Sound().Function<decltype(&Mix_LoadWAV)>("Mix_LoadWAV");
    return real ? real(file) : nullptr;
}

void Mix_FreeChunk(Mix_Chunk* chunk) {
    auto real = Sound().Function<decltype(&Mix_FreeChunk)>("Mix_FreeChunk");
    if (real) real(chunk);
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    auto real = Sound().Function<decltype(&Mix_PlayChannel)>("Mix_PlayChannel");
    return real ? real(channel, chunk, loops) : -1;
}

int Mix_HaltChannel(int channel) {
    auto real = Sound().Function<decltype(&Mix_HaltChannel)>("Mix_HaltChannel");
    return real ? real(channel) : -1;
}

int Mix_Playing(int channel) {
    auto real = Sound().Function<decltype(&Mix_Playing)>("Mix_Playing");
    return real ? real(channel) : 0;
}

int Mix_Volume(int channel, int volume) {
    auto real = Sound().Function<decltype(&Mix_Volume)>("Mix_Volume");
    return real ? real(channel, volume) : 0;
}

// SDL2 itself.

int SDL_Init(Uint32 flags) {
    return Forward<&SDL_Init>("SDL_Init", -1, flags);
}
int SDL_InitSubSystem(Uint32 flags) {
    return Forward<&SDL_InitSubSystem>("SDL_InitSubSystem", -1, flags);
}
void SDL_QuitSubSystem(Uint32 flags) {
    ForwardVoid<&SDL_QuitSubSystem>("SDL_QuitSubSystem", flags);
}
void SDL_Quit(void) {
    ForwardVoid<&SDL_Quit>("SDL_Quit");
}

// Without SDL, its error is why SDL cannot be had.
const char* SDL_GetError(void) {
    if (auto real = kb::sdl::SdlFunction<&SDL_GetError>::Real("SDL_GetError")) return real();
    thread_local std::string why;
    why = "cannot load libSDL2-2.0.so.0: " + Sdl().Why();
    return why.c_str();
}

int SDL_SetError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    using SetError = int (*)(const char*, ...);
    static const auto real = Sdl().Function<SetError>("SDL_SetError");
    if (real) real("%s", text.c_str());
    return -1;
}

SDL_bool SDL_SetHint(const char* name, const char* value) {
    return Forward<&SDL_SetHint>("SDL_SetHint", SDL_FALSE, name, value);
}
const char* SDL_GetHint(const char* name) {
    return Forward<&SDL_GetHint>("SDL_GetHint", nullptr, name);
}
char* SDL_getenv(const char* name) {
    return Forward<&SDL_getenv>("SDL_getenv", nullptr, name);
}
void SDL_free(void* memory) {
    ForwardVoid<&SDL_free>("SDL_free", memory);
}
SDL_Locale* SDL_GetPreferredLocales(void) {
    return Forward<&SDL_GetPreferredLocales>("SDL_GetPreferredLocales", nullptr);
}
int SDL_OpenURL(const char* url) {
    return Forward<&SDL_OpenURL>("SDL_OpenURL", -1, url);
}
int SDL_PollEvent(SDL_Event* event) {
    return Forward<&SDL_PollEvent>("SDL_PollEvent", 0, event);
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    return Forward<&SDL_CreateWindow>("SDL_CreateWindow", nullptr, title, x, y, w, h, flags);
}
void SDL_DestroyWindow(SDL_Window* window) {
    ForwardVoid<&SDL_DestroyWindow>("SDL_DestroyWindow", window);
}
const char* SDL_GetCurrentVideoDriver(void) {
    return Forward<&SDL_GetCurrentVideoDriver>("SDL_GetCurrentVideoDriver", nullptr);
}
Uint32 SDL_GetWindowFlags(SDL_Window* window) {
    return Forward<&SDL_GetWindowFlags>("SDL_GetWindowFlags", 0u, window);
}
SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
    return Forward<&SDL_GetWindowSurface>("SDL_GetWindowSurface", nullptr, window);
}
int SDL_SetWindowFullscreen(SDL_Window* window, Uint32 flags) {
    return Forward<&SDL_SetWindowFullscreen>("SDL_SetWindowFullscreen", -1, window, flags);
}
void SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon) {
    ForwardVoid<&SDL_SetWindowIcon>("SDL_SetWindowIcon", window, icon);
}
int SDL_UpdateWindowSurface(SDL_Window* window) {
    return Forward<&SDL_UpdateWindowSurface>("SDL_UpdateWindowSurface", -1, window);
}
int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    return Forward<&SDL_UpdateWindowSurfaceRects>("SDL_UpdateWindowSurfaceRects", -1, window, rects,
                                                  count);
}
void* SDL_GL_GetProcAddress(const char* proc) {
    return Forward<&SDL_GL_GetProcAddress>("SDL_GL_GetProcAddress", nullptr, proc);
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    return Forward<&SDL_CreateRenderer>("SDL_CreateRenderer", nullptr, window, index, flags);
}
void SDL_DestroyRenderer(SDL_Renderer* renderer) {
    ForwardVoid<&SDL_DestroyRenderer>("SDL_DestroyRenderer", renderer);
}
int SDL_GetRendererInfo(SDL_Renderer* renderer, SDL_RendererInfo* info) {
    return Forward<&SDL_GetRendererInfo>("SDL_GetRendererInfo", -1, renderer, info);
}
int SDL_GetRendererOutputSize(SDL_Renderer* renderer, int* w, int* h) {
    return Forward<&SDL_GetRendererOutputSize>("SDL_GetRendererOutputSize", -1, renderer, w, h);
}
int SDL_RenderSetLogicalSize(SDL_Renderer* renderer, int w, int h) {
    return Forward<&SDL_RenderSetLogicalSize>("SDL_RenderSetLogicalSize", -1, renderer, w, h);
}
int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    return Forward<&SDL_RenderSetClipRect>("SDL_RenderSetClipRect", -1, renderer, rect);
}
int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode mode) {
    return Forward<&SDL_SetRenderDrawBlendMode>("SDL_SetRenderDrawBlendMode", -1, renderer, mode);
}
int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    return Forward<&SDL_SetRenderDrawColor>("SDL_SetRenderDrawColor", -1, renderer, r, g, b, a);
}
int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    return Forward<&SDL_SetRenderTarget>("SDL_SetRenderTarget", -1, renderer, texture);
}
int SDL_RenderClear(SDL_Renderer* renderer) {
    return Forward<&SDL_RenderClear>("SDL_RenderClear", -1, renderer);
}
int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) {
    return Forward<&SDL_RenderGeometry>("SDL_RenderGeometry", -1, renderer, texture, vertices,
                                        vertexCount, indices, indexCount);
}
int SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels,
                         int pitch) {
    return Forward<&SDL_RenderReadPixels>("SDL_RenderReadPixels", -1, renderer, rect, format,
                                          pixels, pitch);
}
void SDL_RenderPresent(SDL_Renderer* renderer) {
    ForwardVoid<&SDL_RenderPresent>("SDL_RenderPresent", renderer);
}

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    return Forward<&SDL_CreateTexture>("SDL_CreateTexture", nullptr, renderer, format, access, w,
                                       h);
}
SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    return Forward<&SDL_CreateTextureFromSurface>("SDL_CreateTextureFromSurface", nullptr, renderer,
                                                  surface);
}
void SDL_DestroyTexture(SDL_Texture* texture) {
    ForwardVoid<&SDL_DestroyTexture>("SDL_DestroyTexture", texture);
}
int SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode mode) {
    return Forward<&SDL_SetTextureBlendMode>("SDL_SetTextureBlendMode", -1, texture, mode);
}

SDL_Surface* SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int w, int h, int depth, Uint32 format) {
    return Forward<&SDL_CreateRGBSurfaceWithFormat>("SDL_CreateRGBSurfaceWithFormat", nullptr,
                                                    flags, w, h, depth, format);
}
SDL_Surface* SDL_ConvertSurfaceFormat(SDL_Surface* surface, Uint32 format, Uint32 flags) {
    return Forward<&SDL_ConvertSurfaceFormat>("SDL_ConvertSurfaceFormat", nullptr, surface, format,
                                              flags);
}
int SDL_ConvertPixels(int w, int h, Uint32 fromFormat, const void* from, int fromPitch,
                      Uint32 toFormat, void* to, int toPitch) {
    return Forward<&SDL_ConvertPixels>("SDL_ConvertPixels", -1, w, h, fromFormat, from, fromPitch,
                                       toFormat, to, toPitch);
}
void SDL_FreeSurface(SDL_Surface* surface) {
    ForwardVoid<&SDL_FreeSurface>("SDL_FreeSurface", surface);
}
int SDL_LockSurface(SDL_Surface* surface) {
    return Forward<&SDL_LockSurface>("SDL_LockSurface", -1, surface);
}
void SDL_UnlockSurface(SDL_Surface* surface) {
    ForwardVoid<&SDL_UnlockSurface>("SDL_UnlockSurface", surface);
}
SDL_bool SDL_SetClipRect(SDL_Surface* surface, const SDL_Rect* rect) {
    return Forward<&SDL_SetClipRect>("SDL_SetClipRect", SDL_FALSE, surface, rect);
}
int SDL_FillRect(SDL_Surface* surface, const SDL_Rect* rect, Uint32 color) {
    return Forward<&SDL_FillRect>("SDL_FillRect", -1, surface, rect, color);
}
int SDL_SoftStretch(SDL_Surface* from, const SDL_Rect* fromRect, SDL_Surface* to,
                    const SDL_Rect* toRect) {
    return Forward<&SDL_SoftStretch>("SDL_SoftStretch", -1, from, fromRect, to, toRect);
}
int SDL_SoftStretchLinear(SDL_Surface* from, const SDL_Rect* fromRect, SDL_Surface* to,
                          const SDL_Rect* toRect) {
    return Forward<&SDL_SoftStretchLinear>("SDL_SoftStretchLinear", -1, from, fromRect, to, toRect);
}
Uint32 SDL_MapRGBA(const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    return Forward<&SDL_MapRGBA>("SDL_MapRGBA", 0u, format, r, g, b, a);
}
SDL_bool SDL_IntersectRect(const SDL_Rect* a, const SDL_Rect* b, SDL_Rect* result) {
    return Forward<&SDL_IntersectRect>("SDL_IntersectRect", SDL_FALSE, a, b, result);
}

SDL_RWops* SDL_RWFromFile(const char* file, const char* mode) {
    return Forward<&SDL_RWFromFile>("SDL_RWFromFile", nullptr, file, mode);
}
SDL_RWops* SDL_RWFromConstMem(const void* memory, int size) {
    return Forward<&SDL_RWFromConstMem>("SDL_RWFromConstMem", nullptr, memory, size);
}
int SDL_RWclose(SDL_RWops* context) {
    return Forward<&SDL_RWclose>("SDL_RWclose", -1, context);
}
SDL_AudioSpec* SDL_LoadWAV_RW(SDL_RWops* from, int freeFrom, SDL_AudioSpec* format, Uint8** buffer,
                              Uint32* length) {
    return Forward<&SDL_LoadWAV_RW>("SDL_LoadWAV_RW", nullptr, from, freeFrom, format, buffer,
                                    length);
}
void SDL_FreeWAV(Uint8* buffer) {
    ForwardVoid<&SDL_FreeWAV>("SDL_FreeWAV", buffer);
}

#endif
