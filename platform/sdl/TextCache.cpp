/*
 * Turns text widgets into textures that are rendered once and reused from frame to frame. Get
 * builds a key from the text and its layout, and on a miss finds the font file, opens the font at
 * a size, renders a white surface and uploads it to the draw target. Failures are stored like
 * results, so a bad font costs one attempt and not one a frame. EndFrame advances the frame count
 * that ages the labels.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/widgets/Text.h"

namespace kb::sdl {

namespace {

// Frames a label survives without being drawn; covers short blinks without re-rendering.
constexpr std::int64_t kKeepFrames = 120;

// Only the horizontal part of the anchor matters to line wrapping; the centre anchors take the
// default.
int WrapAlign(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_CENTER;
    }
}

// A box 99.6 wide takes a surface of 100, since 100 <= 100.1.
bool Fits(const SDL_Surface& s, Vec2 box) {
    // Half a pixel of slack for boxes whose size is not a whole number.
    return s.w <= box.x + 0.5f && s.h <= box.y + 0.5f;
}

}  // namespace

const std::string& TextCache::FontFile(const std::string& name, Assets& assets) {
    // The assets' index does not change while they are in use; asked for every label of every
    // frame, its answers are kept.
    if (fontsOf_ != &assets) {
        // Paths found through other assets no longer hold. Clearing also ends references returned
        // earlier.
        fontFiles_.clear();
        fontsOf_ = &assets;
    }
    // An empty answer is kept too, so a missing font is not searched for again.
    auto [it, added] = fontFiles_.try_emplace(name);
    if (added) it->second = FindFontFile(name, assets);
    return it->second;
}

std::string TextCache::FindFontFile(const std::string& name, Assets& assets) {
    if (auto path = assets.FontPath(name)) return path->string();
    auto fallback = assets.FontPath(kFallbackFont);
    // The set outlives a change of assets, so a name is warned about once per cache.
    if (!warned_.insert("font:" + name).second) return fallback ? fallback->string() : "";
    if (fallback) {
        Log::Warning("Unknown font \"" + name + "\"; using " + fallback->string());
        return fallback->string();
    }
    Log::Warning("No font to draw text: neither \"" + name + "\" nor the fallback " +
                 kFallbackFont + ".ttf is in " + assets.root().string() +
                 "/Fonts; labels in that font are skipped");
    return "";
}

TTF_Font* TextCache::Font(const std::string& file, int size) {
    auto key = std::make_pair(file, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    FontPtr font(TTF_OpenFont(file.c_str(), size));
    if (!font && warned_.insert("file:" + file).second)
        Log::Warning("Cannot open font " + file + ": " + TTF_GetError());
    // A null font is stored as well, which stops the file being opened again for every label.
    return (fonts_[key] = std::move(font)).get();
}

SurfacePtr TextCache::Render(const Text& text, const std::string& file, int size, int wrapWidth) {
    TTF_Font* font = Font(file, size);
    if (!font) return nullptr;
    // The alignment is state of the font, which labels share, so it is set before each render.
    TTF_SetFontWrappedAlign(font, WrapAlign(text.alignment));
    // Wrap width 0 still breaks at newlines.
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(
        font, text.text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth)));
}

// With sizes 10 to 40 the search tries 25; if that fits it goes on in 26 to 40, otherwise in 10 to
// 24. When no size fits, the smallest is used and overflows the box.
SurfacePtr TextCache::RenderFitted(const Text& text, const std::string& file, int wrapWidth,
                                   Vec2 box) {
    float density = target_.density();
    int largest = std::max(1, static_cast<int>(std::lround(text.fontSize * density)));
    if (!text.bestFit) return Render(text, file, largest, wrapWidth);
    int smallest = std::clamp(static_cast<int>(std::lround(text.minSize * density)), 1, largest);
    // Largest size that fits, by bisection: the rendered height grows with the size.
    SurfacePtr best;
    int lo = smallest, hi = largest;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        SurfacePtr s = Render(text, file, mid, wrapWidth);
        if (!s) return nullptr;
        if (Fits(*s, box)) {
            best = std::move(s);
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best ? std::move(best) : Render(text, file, smallest, wrapWidth);
}

std::optional<TextCache::Label> TextCache::Get(const Text& text, Assets& assets, Vec2 box) {
    if (text.text.empty()) return std::nullopt;
    const std::string& file = FontFile(text.font, assets);
    if (file.empty()) return std::nullopt;
    float density = target_.density();
    // At least 1, because 0 would turn off wrapping to a width.
    int wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::floor(box.x * density))) : 0;
    // Made in one buffer kept between labels, since every label of every frame is looked up;
    // the text's length first keeps keys apart whatever the text holds.
    std::string& key = key_;
    key.assign(std::to_string(text.text.size())).append(1, ':').append(text.text);
    key.append(1, '\x1f').append(file);
    for (int number : {text.fontSize, wrapWidth, static_cast<int>(text.alignment)})
        key.append(1, '\x1f').append(std::to_string(number));
    if (text.bestFit)
        key.append(1, '\x1f')
            .append(std::to_string(text.minSize))
            .append(1, 'x')
            .append(std::to_string(std::lround(box.y)));

    auto it = labels_.find(key);
    if (it == labels_.end()) {
        Entry entry;
        if (SurfacePtr s = RenderFitted(text, file, wrapWidth, box * density)) {
            entry.texture = target_.Upload(*s);
            // Back to canvas pixels: at density 2, a surface 300 wide gives a label 150 wide.
            entry.size = Vec2{static_cast<float>(s->w), static_cast<float>(s->h)} * (1 / density);
        }
        it = labels_.emplace(key, std::move(entry)).first;
    }
    // Marks the label as used this frame, which keeps its texture through the coming EndFrame.
    it->second.lastUsed = frame_;
    if (!it->second.texture) return std::nullopt;
    return Label{it->second.texture.get(), it->second.size};
}

void TextCache::EndFrame() {
    // A label last used in frame 10 goes at the end of frame 131, and its texture pointer with it.
    std::erase_if(labels_, [&](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
    ++frame_;
}

}  // namespace kb::sdl
