#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace kb::sdl {

// Sounds through SDL_mixer. Chunks are decoded once per file and kept; channels are added as
// more sounds overlap. A voice names one playback, not just its channel, so stopping a sound that
// already ended never cuts off a newer one that reused the channel.
class MixerDevice final : public AudioDevice {
    struct Token {};

public:
    // Opens the default output, or returns null and says why when there is none.
    static std::unique_ptr<MixerDevice> Open(std::string& error);
    explicit MixerDevice(Token) {}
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
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFreer>;

    Mix_Chunk* Load(const std::filesystem::path& path);
    int FreeChannel();
    int ChannelOf(Voice voice) const;

    std::map<std::string, ChunkPtr> chunks_;  // null when the file would not decode
    std::vector<Voice> voices_;               // playback last started on each channel
    int serial_ = 0;
};

}  // namespace kb::sdl
