#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace kb::test {

// A fresh temporary folder, removed with its contents at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void WriteFile(const std::string& relative, const std::string& contents) const;

private:
    std::filesystem::path path_;
};

// Whether the program can tell its own file (/proc/self/exe), which a run from the build tree
// needs to find the source tree's content; WebAssembly under Node cannot (its /proc/self/exe is
// Node's).
bool KnowsItsOwnFile();
inline constexpr const char* kNoOwnFile =
    "this system does not tell a program its own file, so the build tree's content is not found";

// A sound device that plays nothing but keeps which voices are playing, so music and effects can
// be followed.
class TestAudioDevice final : public AudioDevice {
public:
    Voice Play(const Sound&, float, bool) override {
        playing_.insert(next_);
        return next_++;
    }
    void Stop(Voice voice) override { playing_.erase(voice); }
    void SetVolume(Voice voice, float volume) override { volumes.push_back({voice, volume}); }
    bool IsPlaying(Voice voice) const override { return playing_.contains(voice); }

    // Every volume set on a playing voice, in order.
    std::vector<std::pair<Voice, float>> volumes;

private:
    std::set<Voice> playing_;
    Voice next_ = 0;
};

// A platform without display or sound that notes the captures and outside addresses asked of it and
// reports them written, so code that numbers and stores pictures can be followed.
class TestPlatform : public NullPlatform {
public:
    struct Capture {
        std::filesystem::path png;
        int width = 0;
        int height = 0;
    };
    std::vector<Capture> captures;
    std::vector<std::string> openedAddresses;
    std::string systemLanguage;  // what SystemLanguage answers

    TestAudioDevice& audio() override { return audio_; }

    bool CaptureScreen(const std::filesystem::path& png) override {
        captures.push_back({png, 720, 1280});
        return true;
    }
    bool CaptureOffscreen(const std::filesystem::path& png, int width, int height) override {
        captures.push_back({png, width, height});
        return true;
    }
    bool OpenUrl(const std::string& address) override {
        openedAddresses.push_back(address);
        return true;
    }
    std::string SystemLanguage() const override { return systemLanguage; }

private:
    TestAudioDevice audio_;
};

// An engine without display or sound, with an empty assets folder, a temporary data folder and
// one scene, run frame by frame on the virtual clock.
class TestWorld {
public:
    explicit TestWorld(std::filesystem::path assets = {});

    Engine& engine() { return *engine_; }
    Scene& scene() { return *scene_; }
    Node& root() { return scene_->root(); }
    Assets& assets() { return *assets_; }
    TestPlatform& platform() { return platform_; }
    const std::filesystem::path& dataDir() const { return data_.path(); }

    // Runs frames of `dt` real seconds each (drawing is skipped).
    void Frames(int count, float dt = 1.0f / 60);
    void Seconds(double seconds, float dt = 1.0f / 60);
    // Presses and releases at a canvas point over two frames.
    void Tap(Vec2 p);

private:
    TempDir data_;
    TestPlatform platform_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Engine> engine_;
    Scene* scene_ = nullptr;
};

}  // namespace kb::test
