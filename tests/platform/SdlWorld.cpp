/*
 * Runs a whole engine on the SDL platform for tests and turns its frames into arrays of pixels.
 * The constructor wires platform, assets, engine and an empty scene together; the static helpers
 * then add nodes, and Capture runs one frame, saves it as a PNG and reads it back. The remaining
 * functions write test pictures, read whole or partial PNGs and compare colours. Failed captures
 * and unreadable files throw, so the test stops there.
 */
#include "SdlWorld.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/widgets/Image.h"
#include "platform/sdl/Renderer.h"

namespace kb::test {

SdlWorld::SdlWorld(std::filesystem::path assets, SdlPlatform::Options options) {
    platform_ = std::make_unique<SdlPlatform>(options);
    assets_ = std::make_unique<Assets>(std::move(assets));
    // The engine is built on references to the platform and the assets, so both must exist first;
    // the platform gets the engine afterwards through Attach.
    engine_ = std::make_unique<Engine>(*platform_, *assets_, DataDir(data_.path()));
    platform_->Attach(*engine_);
    // The engine takes ownership of the scene, and only its address is kept here. Building waits
    // for the first Capture.
    scene_ = &engine_->AddScene(std::make_unique<Scene>(*engine_, "Test"));
}

Node& SdlWorld::AddRect(Node& parent, Rect r, const std::string& name) {
    Node& n = parent.CreateChild(name);
    // With anchors and pivot all at zero, the position is the offset of the top-left corner from
    // the parent's, and sizeDelta is the plain size.
    n.rect().anchorMin = n.rect().anchorMax = n.rect().pivot = {0, 0};
    n.rect().anchoredPosition = {r.x, r.y};
    n.rect().sizeDelta = {r.w, r.h};
    return n;
}

Image& SdlWorld::AddImage(Node& parent, Rect r, Color color) {
    auto& image = AddRect(parent, r, "Image").AddComponent<Image>();
    image.color = color;
    return image;
}

Shot SdlWorld::Capture(int width, int height) {
    // Only the first capture builds the scene; later ones show the same nodes with whatever the
    // test has changed since.
    if (!scene_->built()) scene_->Build();
    // Each capture moves the engine on by a sixtieth of a second, so two captures are two
    // successive frames.
    engine_->Frame(1.0f / 60);
    auto file = data_.path() / "shot.png";
    if (!platform_->CaptureOffscreen(file, width, height))
        throw std::runtime_error("capture failed");
    engine_->EndOfFrame();
    return ReadPng(file);
}

void SdlWorld::WritePng(const std::filesystem::path& file, int width, int height,
                        const std::function<Rgba(int, int)>& pixel) {
    std::filesystem::create_directories(file.parent_path());
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    auto* bytes = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba c = pixel(x, y);
            // Rows are stepped by pitch because a surface may pad them beyond width * 4 bytes.
            // RGBA32 keeps the bytes in the order red, green, blue, alpha on any machine.
            for (int i = 0; i < 4; ++i) bytes[y * s->pitch + x * 4 + i] = static_cast<Uint8>(c[i]);
        }
    if (IMG_SavePNG(s.get(), file.string().c_str()) != 0) throw std::runtime_error("png write");
}

Shot SdlWorld::ReadPng(const std::filesystem::path& file) {
    sdl::SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) throw std::runtime_error("png read");
    // A PNG may load as palette or 24-bit data; converting it makes every pixel four bytes in a
    // known order.
    sdl::SurfacePtr s(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Shot shot{s->w, s->h, {}};
    const auto* bytes = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = bytes + y * s->pitch + x * 4;
            shot.pixels.push_back({p[0], p[1], p[2], p[3]});
        }
    return shot;
}

// Decodes one row at a time and keeps just the region's pixels, so the full picture is never held
// in memory.
Shot SdlWorld::ReadPngRegion(const std::filesystem::path& file, sdl::RasterTarget::Region region) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in) throw std::runtime_error("png open");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    Shot shot{region.w, region.h, {}};
    std::vector<png_byte> row;
    // libpng reports errors by jumping back here; nothing below owns resources but `row`.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error("png read");
    }
    png_init_io(png, in.get());
    png_read_info(png, info);
    // The copy below takes four bytes per pixel, so other formats are refused. png_error does not
    // return: it jumps to the branch above, which frees the structs and throws.
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_RGBA || png_get_bit_depth(png, info) != 8)
        png_error(png, "not 8-bit RGBA");
    row.resize(png_get_rowbytes(png, info));
    // Reading stops at the region's end or the picture's, whichever comes first: y 10 and h 5 in a
    // 12-row picture stops after row 11.
    int last =
        std::min<int>(region.y + region.h, static_cast<int>(png_get_image_height(png, info)));
    for (int y = 0; y < last; ++y) {
        png_read_row(png, row.data(), nullptr);
        // Rows can only be decoded in order, so those above the region are read and dropped.
        if (y < region.y) continue;
        for (int x = region.x; x < region.x + region.w; ++x) {
            const png_byte* p = row.data() + x * 4;
            shot.pixels.push_back({p[0], p[1], p[2], p[3]});
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return shot;
}

Shot SdlWorld::FromRgba(const std::vector<std::uint8_t>& bytes, int width, int height) {
    Shot shot{width, height, {}};
    // Expects rows packed without padding; a trailing group of fewer than four bytes is ignored.
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
        shot.pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
    return shot;
}

// Every channel, alpha included, may differ by up to the tolerance itself: at 1, 127 matches 128
// but 126 does not.
bool Near(const Rgba& a, const Rgba& b, int tolerance) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

Rgba Backdrop() {
    // The cast cuts off the fraction, so a channel of 0.5 becomes 127.
    auto byte = [](float c) { return static_cast<int>(c * 255); };
    Color c = sdl::Renderer::kBackdrop;
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

}  // namespace kb::test
