#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/Math.h"
#include "platform/sdl/DrawTarget.h"
#include "platform/sdl/SdlHandles.h"

namespace kb {
class Assets;
class Text;
}  // namespace kb

namespace kb::sdl {

// Fonts by file and size, and rendered labels for one draw target, rasterised at the target's
// density so large captures get sharp text. Labels not drawn for a while are dropped, so changing
// text (timers, counters) does not pile up textures.
class TextCache {
public:
    // The game's own font, shipped in assets/Fonts, for labels whose font is not found.
    static constexpr const char* kFallbackFont = "Quicksand-Bold";

    struct Label {
        const DrawTarget::Texture* texture = nullptr;  // white with alpha; tinted when drawn
        Vec2 size;                                     // canvas pixels
    };

    explicit TextCache(DrawTarget& target) : target_(target) {}

    // The label of a Text laid out in a box of the given canvas size (wrapped to its width, shrunk
    // to fit with bestFit), or nothing for empty text or an unusable font.
    std::optional<Label> Get(const Text& text, Assets& assets, Vec2 box);
    // Call once per drawn frame.
    void EndFrame();

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
    struct Entry {
        std::unique_ptr<DrawTarget::Texture> texture;
        Vec2 size;
        std::int64_t lastUsed = 0;
    };

    // The font file for a label, or empty when neither its font nor the fallback is there.
    const std::string& FontFile(const std::string& name, Assets& assets);
    std::string FindFontFile(const std::string& name, Assets& assets);
    TTF_Font* Font(const std::string& file, int size);
    // Sizes, widths and boxes here are in target pixels.
    SurfacePtr Render(const Text& text, const std::string& file, int size, int wrapWidth);
    SurfacePtr RenderFitted(const Text& text, const std::string& file, int wrapWidth, Vec2 box);

    DrawTarget& target_;
    std::map<std::pair<std::string, int>, FontPtr> fonts_;  // null when the file will not open
    std::unordered_map<std::string, Entry> labels_;
    std::string key_;  // the last label's key
    const Assets* fontsOf_ = nullptr;
    std::unordered_map<std::string, std::string> fontFiles_;  // by font name, from fontsOf_
    std::set<std::string> warned_;
    std::int64_t frame_ = 0;
};

}  // namespace kb::sdl
