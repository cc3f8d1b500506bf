#include "engine/Assets.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Platform.h"

namespace kb {

namespace fs = std::filesystem;

float Sprite::AlphaAt(float u, float v) const {
    DecodePixels();
    if (alpha.empty() || width <= 0 || height <= 0) return 1;
    int x = std::clamp(static_cast<int>(u * width), 0, width - 1);
    int y = std::clamp(static_cast<int>(v * height), 0, height - 1);
    return alpha[static_cast<std::size_t>(y) * width + x] / 255.0f;
}

void Sprite::DecodePixels() const {
    if (!decoder || decoder->ContentArriving(path)) return;
    Platform* from = std::exchange(decoder, nullptr);
    auto decoded = from->DecodeImage(path);
    if (!decoded) return;
    if (decoded->width != width || decoded->height != height) {
        Log::Warning("Picture " + path.string() + " is " + std::to_string(decoded->width) + "x" +
                     std::to_string(decoded->height) + " but its header says " +
                     std::to_string(width) + "x" + std::to_string(height) +
                     "; it is hit everywhere");
        return;
    }
    alpha = std::move(decoded->alpha);
}

namespace {

std::optional<Assets::Kind> KindOf(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (ext == ".png" || ext == ".webp") return Assets::Kind::Sprite;
    if (ext == ".wav" || ext == ".ogg") return Assets::Kind::Sound;
    if (ext == ".ttf" || ext == ".otf") return Assets::Kind::Font;
    if (ext == ".json" || ext == ".txt") return Assets::Kind::Text;
    return std::nullopt;
}

}  // namespace

Assets::Assets(fs::path root) : root_(std::move(root)) {
    Index();
}

void Assets::Index() {
    std::error_code ec;
    if (root_.empty() || !fs::is_directory(root_, ec)) return;
    // A stable order decides which duplicate wins: the order of paths, name by name. That is the
    // order of their texts with each separator made a zero byte, which no name holds, and
    // comparing texts spares taking each path apart.
    std::vector<std::string> keys;
    for (auto it = fs::recursive_directory_iterator(root_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) {
            keys.push_back(it->path().native());
            std::replace(keys.back().begin(), keys.back().end(), '/', '\0');
        }
    std::sort(keys.begin(), keys.end());
    std::vector<fs::path> files;
    files.reserve(keys.size());
    for (std::string& key : keys) {
        std::replace(key.begin(), key.end(), '\0', '/');
        files.emplace_back(std::move(key));
    }
    // Every file found is the root's path, a separator and names without "." or "..": its folder
    // is the part between, cut from the text.
    const std::size_t rootLength = root_.generic_string().size();
    for (const auto& path : files) {
        auto kind = KindOf(path);
        if (!kind) continue;
        std::string name = path.stem().string();
        std::string inside = path.generic_string().substr(rootLength);
        if (!inside.empty() && inside.front() == '/') inside.erase(0, 1);
        const auto slash = inside.rfind('/');
        std::string folder = slash == std::string::npos ? std::string() : inside.substr(0, slash);
        auto [it, added] = entries_.try_emplace({*kind, name}, Entry{path, std::move(folder)});
        if (!added)
            Log::Warning("Two assets are named \"" + name + "\": " + it->second.path.string() +
                         " and " + path.string() + "; the first is used");
    }
}

void Assets::AddSprite(Sprite sprite) {
    std::string name = sprite.name;
    sprites_[name] = std::make_unique<Sprite>(std::move(sprite));
}

void Assets::AddText(std::string name, std::string text) {
    texts_[std::move(name)] = std::move(text);
}

const Sprite* Assets::GetSprite(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) {
        if (sizeToCome_.contains(name)) ReadSize(*it->second);
        return it->second.get();
    }
    const fs::path* path = Find(Kind::Sprite, name);
    if (!path) return nullptr;
    auto sprite = std::make_unique<Sprite>();
    sprite->name = name;
    sprite->path = *path;
    if (platform_) {
        sprite->decoder = platform_;
        ReadSize(*sprite);
    }
    return (sprites_[name] = std::move(sprite)).get();
}

// The size of a picture still on its way is read once it has arrived.
void Assets::ReadSize(Sprite& sprite) {
    if (platform_->ContentArriving(sprite.path)) {
        sizeToCome_.insert(sprite.name);
        return;
    }
    sizeToCome_.erase(sprite.name);
    if (auto size = platform_->ReadImageSize(sprite.path)) {
        sprite.width = size->width;
        sprite.height = size->height;
    }
}

const Sound* Assets::GetSound(const std::string& name) {
    if (auto it = sounds_.find(name); it != sounds_.end()) return it->second.get();
    const fs::path* path = Find(Kind::Sound, name);
    if (!path) return nullptr;
    auto sound = std::make_unique<Sound>(Sound{name, *path, 0});
    if (platform_) sound->length = platform_->SoundLength(sound->path);
    return (sounds_[name] = std::move(sound)).get();
}

std::optional<fs::path> Assets::FontPath(const std::string& name) const {
    const fs::path* path = Find(Kind::Font, name);
    if (!path) return std::nullopt;
    return *path;
}

std::optional<std::string> Assets::ReadText(const std::string& name) const {
    if (auto it = texts_.find(name); it != texts_.end()) return it->second;
    const fs::path* path = Find(Kind::Text, name);
    return path ? ReadFile(*path) : std::nullopt;
}

const fs::path* Assets::Find(Kind kind, const std::string& name) const {
    auto e = entries_.find({kind, name});
    return e == entries_.end() ? nullptr : &e->second.path;
}

std::vector<std::string> Assets::NamesIn(const std::string& folder, Kind kind) const {
    // Compared as text against the folders kept at indexing: this runs for every picture set.
    std::string base = fs::path(folder).lexically_normal().generic_string();
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base == ".") base.clear();
    auto inside = [&](const std::string& at) {
        return base.empty() || at == base || (at.starts_with(base) && at[base.size()] == '/');
    };
    std::vector<std::string> names;
    for (const auto& [key, entry] : entries_)
        if (key.first == kind && inside(entry.folder)) names.push_back(key.second);
    return names;
}

}  // namespace kb
