#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "SdlWorld.h"
#include "engine/Log.h"
#include "engine/widgets/Image.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SurfaceTarget.h"

namespace kb::test {
namespace {

// A window's surface drawn in software at 450 x 800, as Window does: a frame is recorded, the
// surface placed (so a frame is recorded with the last frame's placement), then replayed whole.
class SoftwareWindow {
public:
    static constexpr int kWidth = 450, kHeight = 800;

    SoftwareWindow()
        : surface_(
              SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)) {}

    sdl::SurfaceTarget& target() { return target_; }

    // Draws the engine's frame; the window's pixels.
    std::vector<Uint32> Draw(const Engine& engine) {
        renderer_.Clear();
        renderer_.Draw(engine);
        target_.SetSurface(surface_.get(), static_cast<double>(kWidth) / 720, {});
        const sdl::DrawList& frame = recorder_.list();
        target_.Clear(frame.clearColor());
        frame.Replay(target_);
        target_.EndFrame();
        const auto* p = static_cast<const Uint32*>(surface_->pixels);
        return {p, p + static_cast<std::ptrdiff_t>(surface_->pitch / 4) * kHeight};
    }

private:
    sdl::SurfacePtr surface_;
    sdl::SurfaceTarget target_;
    sdl::DrawRecorder recorder_{target_};
    sdl::Renderer renderer_{recorder_};
};

// A large picture's own pixels are let go once it is scaled, and read again from its file when
// it is scaled to a size it has not had for a few seconds: frame after frame the window shows what
// a window drawing the same scene for the first time shows, for pictures drawn whole and sliced,
// first drawn in the window's first frame or in a later one (scaled as it is recorded), growing, at
// rest and back at a size they had.
TEST(SurfaceTargetTest, ALargePictureReadAgainDrawsAsAFreshWindowDoes) {
    TempDir assets;
    const auto file = assets.path() / "pics" / "Scenery.png";
    // 640 x 360 at 4 bytes a pixel is large enough to be let go; colours and alpha vary.
    SdlWorld::WritePng(file, 640, 360, [](int x, int y) {
        return Rgba{x % 256, y % 256, (x * y) % 256, x < 600 ? 255 : 128 + y % 128};
    });
    SdlWorld::WritePng(assets.path() / "pics" / "Frame.png", 600, 400, [](int x, int y) {
        return Rgba{(x + y) % 256, 255 - x % 256, y % 256, (x + y) % 3 ? 255 : 60};
    });
    SdlWorld world(assets.path());
    SdlWorld::AddImage(world.root(), {0, 0, 720, 1280}, {0.2f, 0.3f, 0.4f, 1});
    Image& whole = SdlWorld::AddImage(world.root(), {40, 60, 640, 360}, Color::White());
    whole.sprite = "Scenery";
    Image& sliced = SdlWorld::AddImage(world.root(), {50, 700, 500, 300}, {1, 1, 0.8f, 1});
    sliced.sprite = "Frame";
    sliced.type = Image::Type::Sliced;
    sliced.border = 60;
    sliced.node().SetActive(false);
    world.Capture(18, 32);  // builds the scene

    SoftwareWindow window;
    auto resize = [](Image& image, Vec2 size) { image.node().rect().sizeDelta = size; };
    struct Step {
        const char* what;
        std::function<void()> change;
        std::size_t held;  // pictures holding their own pixels after the step
        int frames = 1;
    };
    const std::vector<Step> steps{
        {"first drawn", [] {}, 0},
        {"sliced, recorded with the last placement", [&] { sliced.node().SetActive(true); }, 0},
        {"another size: read again",
         [&] {
             resize(whole, {600, 340});
         },
         1},
        {"growing",
         [&] {
             resize(whole, {620, 350});
         },
         1},
        {"at rest, kept a while", [] {}, 1},
        {"a second at rest", [] {}, 0, 60},
        {"back at the first size: its copy kept",
         [&] {
             resize(whole, {640, 360});
         },
         0},
        {"five seconds at rest", [] {}, 0, 300},
        {"back at a size of over five seconds ago: read again",
         [&] {
             resize(whole, {600, 340});
         },
         1},
        {"both resized",
         [&] {
             resize(whole, {300, 200});
             resize(sliced, {400, 250});
         },
         2},
        {"another second at rest", [] {}, 0, 60},
        {"hidden", [&] { whole.node().SetActive(false); }, 0},
        {"shown again at its last size", [&] { whole.node().SetActive(true); }, 0},
    };
    for (const Step& step : steps) {
        step.change();
        std::vector<Uint32> shown;
        for (int i = 0; i < step.frames; ++i) {
            world.engine().Frame(1.0f / 60);
            shown = window.Draw(world.engine());
        }
        EXPECT_EQ(window.target().heldPictures(), step.held) << step.what;
        SoftwareWindow fresh;
        EXPECT_TRUE(shown == fresh.Draw(world.engine())) << step.what;
    }

    // A file gone when the picture is read again: a warning, once, and the picture left out.
    std::filesystem::remove(file);
    LogCapture log;
    for (float width : {500.0f, 510.0f}) {
        resize(whole, {width, 300});
        world.engine().Frame(1.0f / 60);
        window.Draw(world.engine());
    }
    EXPECT_EQ(log.Count("could not be read again"), 1);
}

// A picture shown at many sizes, one after the other (growing): the copies of sizes no longer
// shown are kept within their bound, and gone once no longer shown for a few seconds.
TEST(SurfaceTargetTest, CopiesOfSizesNoLongerShownAreKeptWithinABound) {
    TempDir assets;
    SdlWorld::WritePng(assets.path() / "pics" / "Badge.png", 200, 200, [](int x, int y) {
        return Rgba{x % 256, y % 256, 90, (x + y) % 5 ? 255 : 100};
    });
    SdlWorld world(assets.path());
    Image& badge = SdlWorld::AddImage(world.root(), {0, 0, 640, 640}, Color::White());
    badge.sprite = "Badge";
    world.Capture(18, 32);  // builds the scene
    SoftwareWindow window;
    // At most 700 KB a copy at the window's 450 / 720 (up to 425 x 400 pixels).
    constexpr std::size_t kBound = 4u << 20, kCopy = 700u * 1024;
    for (int step = 0; step < 40; ++step) {
        badge.node().rect().sizeDelta = {640.0f + static_cast<float>(step), 640};
        world.engine().Frame(1.0f / 60);
        window.Draw(world.engine());
        EXPECT_LE(window.target().scaledBytes(), kBound + 2 * kCopy) << "step " << step;
    }
    EXPECT_GE(window.target().scaledBytes(), kBound / 2);  // the copies are kept a while
    for (int frame = 0; frame < 340; ++frame) {
        world.engine().Frame(1.0f / 60);
        window.Draw(world.engine());
    }
    EXPECT_LE(window.target().scaledBytes(), kCopy);  // the one shown
}

}  // namespace
}  // namespace kb::test
