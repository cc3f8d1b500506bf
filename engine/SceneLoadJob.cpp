#include "engine/SceneLoadJob.h"

#include <algorithm>
#include <set>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/SceneError.h"
#include "engine/SceneLoader.h"

namespace kb {

SceneLoadJob::SceneLoadJob(Engine& engine, std::filesystem::path file)
    : engine_(engine), file_(std::move(file)) {}

SceneLoadJob SceneLoadJob::Named(Engine& engine, const std::string& sceneName) {
    std::string file = sceneName;
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return SceneLoadJob(engine, engine.assets().root() / "scenes" / (file + ".json"));
}

// Walks the containers underneath the JSON value's own iterators, which cost more than the
// visit itself on a file of this size.
void SceneLoadJob::CollectPictures(const Json& node) {
    if (node.is_array()) {
        for (const Json& value : node.get_ref<const Json::array_t&>())
            if (value.is_structured()) CollectPictures(value);
    } else if (node.is_object()) {
        for (const auto& [key, value] : node.get_ref<const Json::object_t&>()) {
            if (value.is_structured())
                CollectPictures(value);
            else if (key == "sprite" && value.is_string() &&
                     !value.get_ref<const std::string&>().empty())
                pictures_.push_back(value.get_ref<const std::string&>());
        }
    }
}

void SceneLoadJob::Step() {
    if (!read_) {
        read_ = true;
        auto text = ReadFile(file_);
        auto json = text ? ParseJson(*text) : std::nullopt;
        if (!json) return;  // Activate reports the broken file with its details
        description_ = std::move(*json);
        CollectPictures(description_);
        std::sort(pictures_.begin(), pictures_.end());
        pictures_.erase(std::unique(pictures_.begin(), pictures_.end()), pictures_.end());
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
    return scene;
}

}  // namespace kb
