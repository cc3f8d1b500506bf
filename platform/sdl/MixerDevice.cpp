/*
 * Plays sounds through SDL_mixer, handing out voice numbers that stay tied to one playing of a
 * sound. Play takes a decoded chunk from the cache, finds or adds a channel, and records the new
 * voice in that channel's slot of voices_. Later calls go through ChannelOf, which ignores a voice
 * whose channel has since been given to another. Chunks stay cached until the device is destroyed.
 */
#include "platform/sdl/MixerDevice.h"

#include <SDL.h>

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

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // The error is copied before the clean-up calls, which could replace it; the clean-up undoes
    // the earlier steps in reverse.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto device = std::make_unique<MixerDevice>(Token{});
    device->voices_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), -1);
    return device;
}

MixerDevice::~MixerDevice() {
    Mix_HaltChannel(-1);
    chunks_.clear();  // before the device closes
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerDevice::Load(const std::filesystem::path& path) {
    std::string key = path.string();
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.get();
    if (ContentArriving(path)) return nullptr;  // silent until it has arrived
    ChunkPtr chunk(Mix_LoadWAV(key.c_str()));
    if (!chunk) Log::Warning("Cannot decode sound " + key + ": " + Mix_GetError());
    // A failed decode is cached as null too, so it is logged once and not tried again.
    return (chunks_[key] = std::move(chunk)).get();
}

int MixerDevice::FreeChannel() {
    int count = static_cast<int>(voices_.size());
    for (int i = 0; i < count; ++i)
        if (!Mix_Playing(i)) return i;
    if (count >= kMaxChannels) return -1;
    // Doubles from 16 up to 256 when every channel is busy; the first added channel has the old
    // count as its index.
    int grown = Mix_AllocateChannels(std::min(kMaxChannels, count * 2));
    voices_.resize(static_cast<std::size_t>(grown), -1);
    return grown > count ? count : -1;
}

int MixerDevice::ChannelOf(Voice voice) const {
    if (voice < 0) return -1;
    // Voice 515 is 2 * 256 + 3, so channel 3, and it counts only while that slot still holds 515.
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
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("Cannot play \"" + sound.name + "\": " + Mix_GetError());
        return -1;
    }
    // Wraps to 0 early enough that serial_ * 256 + channel cannot overflow an int or turn
    // negative, since negative means no voice.
    serial_ = serial_ >= INT_MAX / kMaxChannels - 1 ? 0 : serial_ + 1;
    Voice voice = serial_ * kMaxChannels + channel;
    voices_[channel] = voice;
    return voice;
}

void MixerDevice::Stop(Voice voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    voices_[channel] = -1;
}

void MixerDevice::SetVolume(Voice voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool MixerDevice::IsPlaying(Voice voice) const {
    int channel = ChannelOf(voice);
    // A sound that ends by itself leaves its voice in the slot, so the mixer has to be asked as
    // well.
    return channel >= 0 && Mix_Playing(channel);
}

double MixerDevice::Length(const std::filesystem::path& path) {
    Mix_Chunk* chunk = Load(path);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    // The chunk is already in the device's format: 44100 Hz, two channels and 16 bits make 176400
    // bytes a second, so 88200 bytes last 0.5 seconds.
    double bytesPerSecond =
        static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
}

}  // namespace kb::sdl
