#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kb {

class Platform;

// A picture known by asset name. Its size comes from the file's header when the picture is first
// asked for, its alpha mask from the platform's decoder when first needed (a hit test); without a
// decoder (unit tests) a sprite has no pixels.
struct Sprite {
    std::string name;
    std::filesystem::path path;
    int width = 0;
    int height = 0;
    // width*height, row-major; empty when unknown. Filled at the first use while `decoder` is set.
    mutable std::vector<std::uint8_t> alpha;
    mutable Platform* decoder = nullptr;  // decodes the pixels once, then is cleared

    // Alpha in [0, 1] at uv in [0, 1]^2 (v down); 1 when the pixels are unknown.
    float AlphaAt(float u, float v) const;
    // Decodes the pixels now if they are still to come.
    void DecodePixels() const;
};

struct Sound {
    std::string name;
    std::filesystem::path path;
    double length = 0;  // seconds; 0 when unknown
};

// Index of every asset under the assets folder, by asset name (file name without extension).
// Pictures are .png (or .webp, as the browser's content has them), sounds .wav/.ogg, fonts
// .ttf/.otf, text assets .json/.txt.
class Assets {
public:
    explicit Assets(std::filesystem::path root);
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    void SetPlatform(Platform* platform) { platform_ = platform; }
    const std::filesystem::path& root() const { return root_; }

    // Registers pictures in code (tests); alpha may be empty.
    void AddSprite(Sprite sprite);
    void AddText(std::string name, std::string text);

    const Sprite* GetSprite(const std::string& name);
    const Sound* GetSound(const std::string& name);
    std::optional<std::filesystem::path> FontPath(const std::string& name) const;
    std::optional<std::string> ReadText(const std::string& name) const;

    // Asset names of one kind directly inside or below a folder of the assets root.
    enum class Kind { Sprite, Sound, Font, Text };
    std::vector<std::string> NamesIn(const std::string& folder, Kind kind) const;

private:
    void Index();
    void ReadSize(Sprite& sprite);
    const std::filesystem::path* Find(Kind kind, const std::string& name) const;

    std::filesystem::path root_;
    Platform* platform_ = nullptr;
    struct Entry {
        std::filesystem::path path;
        std::string folder;  // of the file, relative to the root, "/"-separated; "" at the root
    };
    std::map<std::pair<Kind, std::string>, Entry> entries_;  // names are unique per kind
    std::map<std::string, std::unique_ptr<Sprite>> sprites_;
    std::set<std::string> sizeToCome_;  // sprites whose file had not arrived when first asked for
    std::map<std::string, std::unique_ptr<Sound>> sounds_;
    std::map<std::string, std::string> texts_;
};

}  // namespace kb
