#include "platform/sdl/MixerDevice.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "platform/sdl/ArrivingContent.h"

namespace kb::sdl {

namespace {

constexpr int kFirstChannels = 16;
// Voices pack the channel in their low byte.
constexpr int kMaxChannels = 256;

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

#ifndef __EMSCRIPTEN__
constexpr const char* kMixerFile = "libSDL2_mixer-2.0.so.0";

// Sets `f` to the library's function of that name; false when it has none.
template <class F>
bool Bind(void* handle, const char* name, F& f) {
    f = reinterpret_cast<F>(::dlsym(handle, name));
    return f != nullptr;
}
#endif

}  // namespace

std::unique_ptr<MixerLibrary> MixerLibrary::Load(std::string& error) {
    auto mix = std::make_unique<MixerLibrary>();
#ifdef __EMSCRIPTEN__
    (void)error;
    mix->Init = &Mix_Init;
    mix->Quit = &Mix_Quit;
    mix->OpenAudio = &Mix_OpenAudio;
    mix->CloseAudio = &Mix_CloseAudio;
    mix->QuerySpec = &Mix_QuerySpec;
    mix->AllocateChannels = &Mix_AllocateChannels;
    mix->LoadWAV_RW = &Mix_LoadWAV_RW;
    mix->FreeChunk = &Mix_FreeChunk;
    mix->PlayChannelTimed = &Mix_PlayChannelTimed;
    mix->HaltChannel = &Mix_HaltChannel;
    mix->Playing = &Mix_Playing;
    mix->Volume = &Mix_Volume;
#else
    mix->handle = ::dlopen(kMixerFile, RTLD_NOW | RTLD_LOCAL);
    if (!mix->handle) {
        const char* why = ::dlerror();
        error = std::string("cannot load SDL_mixer: ") + (why ? why : kMixerFile);
        return nullptr;
    }
    void* h = mix->handle;
    if (!Bind(h, "Mix_Init", mix->Init) || !Bind(h, "Mix_Quit", mix->Quit) ||
        !Bind(h, "Mix_OpenAudio", mix->OpenAudio) || !Bind(h, "Mix_CloseAudio", mix->CloseAudio) ||
        !Bind(h, "Mix_QuerySpec", mix->QuerySpec) ||
        !Bind(h, "Mix_AllocateChannels", mix->AllocateChannels) ||
        !Bind(h, "Mix_LoadWAV_RW", mix->LoadWAV_RW) || !Bind(h, "Mix_FreeChunk", mix->FreeChunk) ||
        !Bind(h, "Mix_PlayChannelTimed", mix->PlayChannelTimed) ||
        !Bind(h, "Mix_HaltChannel", mix->HaltChannel) || !Bind(h, "Mix_Playing", mix->Playing) ||
        !Bind(h, "Mix_Volume", mix->Volume)) {
        error = std::string(kMixerFile) + " lacks a function the game calls";
        return nullptr;
    }
#endif
    return mix;
}

std::unique_ptr<MixerDevice> MixerDevice::Open(std::string& error) {
    auto mix = MixerLibrary::Load(error);
    if (!mix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    mix->Init(MIX_INIT_OGG);
    if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int channels = mix->AllocateChannels(kFirstChannels);
    auto device = std::make_unique<MixerDevice>(Token{}, std::move(mix));
    device->voices_.assign(static_cast<std::size_t>(channels), -1);
    return device;
}

MixerDevice::~MixerDevice() {
    mix_->HaltChannel(-1);
    chunks_.clear();  // before the device closes
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerDevice::Load(const std::filesystem::path& path) {
    std::string key = path.string();
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.get();
    if (ContentArriving(path)) return nullptr;  // silent until it has arrived
    ChunkPtr chunk(mix_->LoadWAV_RW(SDL_RWFromFile(key.c_str(), "rb"), 1), {mix_->FreeChunk});
    if (!chunk) Log::Warning("Cannot decode sound " + key + ": " + Mix_GetError());
    return (chunks_[key] = std::move(chunk)).get();
}

int MixerDevice::FreeChannel() {
    int count = static_cast<int>(voices_.size());
    for (int i = 0; i < count; ++i)
        if (!mix_->Playing(i)) return i;
    if (count >= kMaxChannels) return -1;
    int grown = mix_->AllocateChannels(std::min(kMaxChannels, count * 2));
    voices_.resize(static_cast<std::size_t>(grown), -1);
    return grown > count ? count : -1;
}

int MixerDevice::ChannelOf(Voice voice) const {
    if (voice < 0) return -1;
    int channel = voice % kMaxChannels;
    return channel < static_cast<int>(voices_.size()) && voices_[channel] == voice ? channel : -1;
}

AudioDevice::Voice MixerDevice::Play(const Sound& sound, float volume, bool loop) {
    Mix_Chunk* chunk = Load(sound.path);
    if (!chunk) return -1;
    int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("Too many sounds at once; \"" + sound.name + "\" is skipped");
        return -1;
    }
    mix_->Volume(channel, MixVolume(volume));
    if (mix_->PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1) < 0) {
        Log::Warning("Cannot play \"" + sound.name + "\": " + Mix_GetError());
        return -1;
    }
    serial_ = serial_ >= INT_MAX / kMaxChannels - 1 ? 0 : serial_ + 1;
    Voice voice = serial_ * kMaxChannels + channel;
    voices_[channel] = voice;
    return voice;
}

void MixerDevice::Stop(Voice voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    mix_->HaltChannel(channel);
    voices_[channel] = -1;
}

void MixerDevice::SetVolume(Voice voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) mix_->Volume(channel, MixVolume(volume));
}

bool MixerDevice::IsPlaying(Voice voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && mix_->Playing(channel);
}

double MixerDevice::Length(const std::filesystem::path& path) {
    Mix_Chunk* chunk = Load(path);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !mix_->QuerySpec(&frequency, &format, &channels)) return 0;
    double bytesPerSecond =
        static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
}

}  // namespace kb::sdl
