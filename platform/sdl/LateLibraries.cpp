// SDL_image, SDL_ttf and SDL_mixer on the desktop, opened at the first call that needs them
// instead of with the program: with the libraries they bring (FreeType, HarfBuzz, GLib, the JPEG,
// TIFF, WebP and sound decoders...) they are a third of what the program would load, and a
// headless run plays no sound, draws no text and decodes a picture only when a tap asks where it
// is clear. The game calls the functions as SDL's headers declare them; these definitions find
// the library's own and pass the call on. A start asked for (IMG_Init, TTF_Init, Mix_Init) before
// the library is open is counted and made when it opens. When it cannot be opened, each call
// fails with SDL's error saying why, as a failed call of the library itself would. A library is
// never closed: those it brings keep state of their own that unloading them would leave dangling.
// The browser build has all three built in.
#ifndef __EMSCRIPTEN__

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <algorithm>
#include <mutex>
#include <string>

namespace kb::sdl {

namespace {

class LateLibrary {
public:
    using StartFunction = void (*)(void* handle, int starts, int flags);

    LateLibrary(const char* file, StartFunction start) : file_(file), start_(start) {}

    // The library's function of that name, the library opened (and started as often as asked so
    // far) at the first call; null, with SDL's error set, when it cannot be had. Looked up at
    // each call: these are calls that decode a file, draw a text or start a sound.
    template <class F>
    F Function(const char* name) {
        std::lock_guard lock(mutex_);
        if (!Open()) return nullptr;
        auto f = reinterpret_cast<F>(::dlsym(handle_, name));
        if (!f) SDL_SetError("%s has no %s", file_, name);
        return f;
    }

    // A start (with its flags) or a stop asked for: true when the library is open and the call
    // should go on to it, false when it was counted until the library opens.
    bool Start(int flags) { return Count(+1, flags); }
    bool Stop() { return Count(-1, 0); }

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
        if (!handle_) SDL_SetError("cannot load %s: %s", file_, error_.c_str());
        return handle_ != nullptr;
    }

    const char* file_;
    StartFunction start_;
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

}  // namespace

}  // namespace kb::sdl

using kb::sdl::Fonts;
using kb::sdl::Image;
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

#endif
