#include "engine/SceneLoadJob.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/SceneError.h"
#include "engine/SceneLoader.h"

namespace kb {

SceneLoadJob::SceneLoadJob(Engine& engine, std::filesystem::path file)
    : engine_(engine), file_(std::move(file)) {}

std::filesystem::path SceneLoadJob::FileOf(const std::filesystem::path& assets,
                                           const std::string& sceneName) {
    std::string file = sceneName;
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return assets / "scenes" / (file + ".json");
}

SceneLoadJob SceneLoadJob::Named(Engine& engine, const std::string& sceneName) {
    return SceneLoadJob(engine, FileOf(engine.assets().root(), sceneName));
}

SceneDescription SceneDescription::Read(const std::filesystem::path& file) {
    SceneDescription description;
    auto text = ReadFile(file);
    MemberTexts sprites{"sprite", {}};
    description.json = text ? ParseJson(*text, sprites) : std::nullopt;
    if (!description.json) return description;
    std::vector<std::string>& pictures = description.pictures = std::move(sprites.found);
    std::erase(pictures, std::string());
    std::sort(pictures.begin(), pictures.end());
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    return description;
}

SceneReadAhead::SceneReadAhead(std::filesystem::path file) : file_(std::move(file)) {
    auto read = [file = file_] { return SceneDescription::Read(file); };
#ifndef __EMSCRIPTEN__
    try {
        description_ = std::async(std::launch::async, read);
        return;
    } catch (const std::system_error&) {
        // No thread to be had: the file is read when it is taken.
    }
#endif
    description_ = std::async(std::launch::deferred, read);
}

SceneDescription SceneReadAhead::Take() {
    return description_.get();
}

void SceneLoadJob::Step() {
    if (!read_) {
        read_ = true;
        auto ahead = engine_.TakeReadAhead(file_);
        SceneDescription read = ahead ? std::move(*ahead) : SceneDescription::Read(file_);
        if (!read.json) return;  // Activate reports the broken file with its details
        description_ = std::move(*read.json);
        pictures_ = std::move(read.pictures);
        return;
    }
    // A picture's size is read here from its file's header; its pixels wait for their first use.
    for (int i = 0; i < kPicturesPerStep && next_ < pictures_.size(); ++i)
        engine_.assets().GetSprite(pictures_[next_++]);
}

float SceneLoadJob::progress() const {
    if (!read_) return 0;
    float share =
        pictures_.empty() ? 1.0f : static_cast<float>(next_) / static_cast<float>(pictures_.size());
    return 0.1f + 0.8f * share;
}

Scene& SceneLoadJob::Activate() {
    // The description read while loading serves; a file that could not be read is read again
    // so that the loader reports what is wrong with it.
    Scene& scene = engine_.AddScene(description_.is_object()
                                        ? SceneLoader::FromDescription(engine_, description_, file_)
                                        : SceneLoader::Load(engine_, file_));
    scene.Build();
    engine_.FreeBehind(std::move(description_));
    return scene;
}

}  // namespace kb
