/*
 * Finds assets by name in an index built once from the folder tree, and creates sprites and sounds
 * on first request, keeping them for later ones. A sprite fills in stages: its path at once, its
 * size from the file's header, its alpha mask at the first hit test. Content still arriving
 * postpones the last two until a later call. Set the platform before asking for pictures or
 * sounds, since a sprite or sound made without one keeps size or length 0.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <string_view>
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
    // At u = 1 the product equals the width, one past the last column: for width 4 it gives 4,
    // clamped to 3.
    int x = std::clamp(static_cast<int>(u * width), 0, width - 1);
    int y = std::clamp(static_cast<int>(v * height), 0, height - 1);
    return alpha[static_cast<std::size_t>(y) * width + x] / 255.0f;
}

void Sprite::DecodePixels() const {
    // While the file is arriving the decoder stays set, so a later call tries again.
    if (!decoder || decoder->ContentArriving(path)) return;
    // Cleared before decoding, so a failed decode is not repeated at each hit test.
    Platform* from = std::exchange(decoder, nullptr);
    auto decoded = from->DecodeImage(path);
    if (!decoded) return;
    if (decoded->width != width || decoded->height != height) {
        Log::Warning("Picture " + path.string() + " is " + std::to_string(decoded->width) + "x" +
                     std::to_string(decoded->height) + " but its header says " +
                     std::to_string(width) + "x" + std::to_string(height) +
                     "; it is hit everywhere");
        // AlphaAt indexes by the header's width and height, so a mask of another size is dropped
        // and the sprite stays opaque to hits.
        return;
    }
    alpha = std::move(decoded->alpha);
}

namespace {

// By the file name's extension, as fs::path takes it apart: from its last dot, unless that is
// the first byte.
std::optional<Assets::Kind> KindOf(std::string_view name, std::size_t& stem) {
    // `stem` is where the extension begins: 3 for "a.b.png", whose asset name is then "a.b".
    stem = name.rfind('.');
    if (stem == std::string_view::npos || stem == 0) return std::nullopt;
    std::string ext(name.substr(stem));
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
    // In path order, which decides which of two files of the same name wins.
    for (const std::string& inside : ListFiles(root_, true)) {
        // For "ui/shop/buy.png" the name becomes "buy" and the folder "ui/shop".
        const auto slash = inside.rfind('/');
        const std::string_view file =
            std::string_view(inside).substr(slash == std::string::npos ? 0 : slash + 1);
        std::size_t stem = 0;
        auto kind = KindOf(file, stem);
        if (!kind) continue;
        std::string name(file.substr(0, stem));
        std::string folder = slash == std::string::npos ? std::string() : inside.substr(0, slash);
        auto [it, added] =
            entries_.try_emplace({*kind, name}, Entry{root_ / inside, std::move(folder)});
        if (!added)
            Log::Warning("Two assets are named \"" + name + "\": " + it->second.path.string() +
                         " and " + (root_ / inside).string() + "; the first is used");
    }
}

void Assets::AddSprite(Sprite sprite) {
    std::string name = sprite.name;
    // Takes precedence over an indexed file of that name; replacing a sprite ends the pointers
    // given out for the earlier one.
    sprites_[name] = std::make_unique<Sprite>(std::move(sprite));
}

void Assets::AddText(std::string name, std::string text) {
    texts_[std::move(name)] = std::move(text);
}

const Sprite* Assets::GetSprite(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) {
        // Fills in the size of the same object, so pointers given out earlier see it too.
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
    // Dropped even if the header cannot be read; the size then stays 0 and is not asked for again.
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

// Text added in code hides a file of that name; a file is read afresh on every call.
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
        // The slash test keeps "uikit" out of "ui"; `at` is longer than the base here, as equality
        // was tested first.
        return base.empty() || at == base || (at.starts_with(base) && at[base.size()] == '/');
    };
    std::vector<std::string> names;
    // Names come out sorted, and a file that lost to an earlier namesake is not listed under its
    // own folder.
    for (const auto& [key, entry] : entries_)
        if (key.first == kind && inside(entry.folder)) names.push_back(key.second);
    return names;
}

}  // namespace kb
