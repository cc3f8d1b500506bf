#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace kb::sdl {

// SDL_mixer's functions the device calls. On the desktop the library is loaded when a device
// opens, not with the program: SDL_mixer and the decoders it needs are a third of the libraries
// the program would load, and a game without sound (headless) starts without them. The browser
// build has it built in.
struct MixerLibrary {
    // Null, saying why, when the library cannot be loaded.
    static std::unique_ptr<MixerLibrary> Load(std::string& error);

    // dlopen's, null when built in. Never closed: the libraries SDL_mixer brings keep state of
    // their own that unloading them would leave dangling.
    void* handle = nullptr;
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
};

// Sounds through SDL_mixer. Chunks are decoded once per file and kept; channels are added as
// more sounds overlap. A voice names one playback, not just its channel, so stopping a sound that
// already ended never cuts off a newer one that reused the channel.
class MixerDevice final : public AudioDevice {
    struct Token {};

public:
    // Opens the default output, or returns null and says why when there is none.
    static std::unique_ptr<MixerDevice> Open(std::string& error);
    MixerDevice(Token, std::unique_ptr<MixerLibrary> mix) : mix_(std::move(mix)) {}
    ~MixerDevice() override;
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    Voice Play(const Sound& sound, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

    // Seconds of the decoded sound in the opened format; 0 when it cannot be decoded.
    double Length(const std::filesystem::path& path);

private:
    struct ChunkFreer {
        decltype(&Mix_FreeChunk) free = nullptr;
        void operator()(Mix_Chunk* chunk) const { free(chunk); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFreer>;

    Mix_Chunk* Load(const std::filesystem::path& path);
    int FreeChannel();
    int ChannelOf(Voice voice) const;

    std::unique_ptr<MixerLibrary> mix_;
    std::map<std::string, ChunkPtr> chunks_;  // null when the file would not decode
    std::vector<Voice> voices_;               // playback last started on each channel
    int serial_ = 0;
};

}  // namespace kb::sdl
