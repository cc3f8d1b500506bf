/*
 * Checks that pictures written to PNG in tiles and bands match the same scene drawn in one piece,
 * and that a failed screenshot leaves its counter alone. Each test adds nodes to a SdlWorld,
 * builds the scene and runs a frame before a picture is taken. The first two write a file with
 * Capture, read it back and compare it pixel for pixel with DrawRegion; the last goes through
 * ScreenShotHandler.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SdlWorld.h"
#include "engine/Log.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/RectMask.h"
#include "engine/widgets/Text.h"
#include "platform/sdl/Offscreen.h"
#include "services/ScreenShotHandler.h"

namespace kb::test {
namespace {

using Region = sdl::RasterTarget::Region;

// An assets folder with a translucent gradient, a framed panel and the game's font.
class CaptureAssets {
public:
    CaptureAssets() {
        SdlWorld::WritePng(dir_.path() / "Gradient.png", 16, 16, [](int x, int y) {
            // Alpha runs from 64 in the top left corner to 64 + 30 * 6 = 244 in the bottom right,
            // so no pixel is opaque or fully clear and each one has to be blended.
            return Rgba{x * 16, 255 - y * 16, 128, 64 + (x + y) * 6};
        });
        SdlWorld::WritePng(dir_.path() / "Frame.png", 30, 30, [](int x, int y) {
            // The frame is 10 px wide, the same as the border AddCluster slices at, which leaves a
            // see-through middle of 10 x 10.
            bool edge = x < 10 || y < 10 || x >= 20 || y >= 20;
            return edge ? Rgba{200, 40, 90, 255} : Rgba{250, 250, 230, 200};
        });
        std::filesystem::create_directories(dir_.path() / "Fonts");
        std::filesystem::copy_file(
            std::filesystem::path(KB_SOURCE_ASSETS) / "Fonts" / "Quicksand-Bold.ttf",
            dir_.path() / "Fonts" / "Quicksand-Bold.ttf");
    }
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
};

// Something of every kind the renderer draws, in a 120 x 120 canvas box at `corner`: a turned
// sprite, a sliced panel, a radial fill, a mask, a faded group and an outlined label.
void AddCluster(Node& parent, Vec2 corner) {
    Node& box = SdlWorld::AddRect(parent, {corner.x, corner.y, 120, 120}, "Cluster");
    Image& turned = SdlWorld::AddImage(box, {10, 0, 70, 50}, Color::White());
    turned.sprite = "Gradient";
    turned.node().rect().rotation = 30;
    Image& panel = SdlWorld::AddImage(box, {50, 0, 70, 60}, {1, 0.8f, 0.6f, 0.9f});
    panel.sprite = "Frame";
    panel.type = Image::Type::Sliced;
    panel.border = 10;
    Image& pie = SdlWorld::AddImage(box, {0, 60, 50, 50}, {0.2f, 0.7f, 0.3f, 1});
    pie.type = Image::Type::Filled;
    pie.fillMethod = Image::FillMethod::Radial360;
    pie.fillAmount = 0.6f;
    Node& mask = SdlWorld::AddRect(box, {60, 60, 40, 40}, "Mask");
    mask.AddComponent<RectMask>();
    // The picture sticks out of the 40 x 40 mask by 20 on each side, so there is something to cut
    // off all round.
    SdlWorld::AddImage(mask, {-20, -20, 80, 80}, Color::White()).sprite = "Gradient";
    Node& faded = SdlWorld::AddRect(box, {30, 30, 60, 20}, "Faded");
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    SdlWorld::AddImage(faded, {0, 0, 60, 20}, Color::White());
    Node& label = SdlWorld::AddRect(box, {0, 90, 120, 30}, "Label");
    auto& text = label.AddComponent<Text>();
    text.text = "Kotori Bento";
    text.fontSize = 20;
    label.AddComponent<Outline>().effectDistance = {1, -1};
}

struct TilingCase {
    int width;
    int height;
    sdl::Offscreen::Tiling tiling;
};

// Tiles far smaller than the picture, bands of odd heights (one row at the least), and a picture
// of other proportions, letterboxed.
TEST(CaptureTest, TiledCapturesEqualTheSceneDrawnInOnePiece) {
    // The first case has bands of 37 rows, at 360 px of 4 bytes each; a limit of 1 byte forces
    // bands of one row; tiles of 289 px leave a last column one pixel wide in a picture 290 px
    // wide.
    const TilingCase cases[] = {
        {360, 640, {50, 360 * 4 * 37}}, {401, 333, {64, 1}}, {290, 700, {289, 290 * 4 * 100}}};
    CaptureAssets assets;
    SdlWorld world(assets.path());
    SdlWorld::AddImage(world.root(), {0, 0, 720, 1280}, {0.95f, 0.9f, 0.8f, 1});
    AddCluster(world.root(), {280, 560});
    // This cluster ends at 1320, below the canvas's 1280, so the pictures must also agree at the
    // canvas's edge, where 290 x 700 has bars above and below.
    AddCluster(world.root(), {0, 1200});
    world.scene().Build();
    world.engine().Frame(1.0f / 60);
    for (const TilingCase& c : cases) {
        sdl::Offscreen tiled(c.width, c.height, c.tiling);
        auto file = world.dataDir() / "tiled.png";
        ASSERT_TRUE(tiled.Capture(world.engine(), file));
        sdl::Offscreen whole(c.width, c.height);
        Shot expected = SdlWorld::FromRgba(
            whole.DrawRegion(world.engine(), {0, 0, c.width, c.height}), c.width, c.height);
        EXPECT_TRUE(SdlWorld::ReadPng(file) == expected) << c.width << " x " << c.height;
    }
}

// 12 times the canvas: wider than the largest tile and many bands high. The cluster sits across
// the seam between the two tile columns and several bands.
TEST(CaptureTest, ACaptureAboveTheLargestTileEqualsItsCropDrawnInOnePiece) {
    CaptureAssets assets;
    SdlWorld world(assets.path());
    constexpr int kScale = 12;
    const int largest = sdl::Offscreen::Tiling{}.largestSide;
    // The cluster starts 90 * 12 = 1080 px left of the seam and is 1440 px wide, so 360 px of it
    // fall into the second column.
    AddCluster(world.root(), {static_cast<float>(largest) / kScale - 90, 20});
    world.scene().Build();
    world.engine().Frame(1.0f / 60);
    sdl::Offscreen picture(720 * kScale, 1280 * kScale);
    auto file = world.dataDir() / "large.png";
    ASSERT_TRUE(picture.Capture(world.engine(), file));
    // The crop starts 1100 px left of the seam and reaches the picture's right edge. Its rows 200
    // to 1800 hold the whole cluster, which spans 240 to 1680.
    const Region crop{largest - 1100, 200, 720 * kScale - largest + 1100, 1600};
    Shot tiled = SdlWorld::ReadPngRegion(file, crop);
    Shot whole = SdlWorld::FromRgba(picture.DrawRegion(world.engine(), crop), crop.w, crop.h);
    EXPECT_TRUE(tiled == whole);
    // Crop x 1100 is the seam itself, and y 400 is canvas y 50, inside the sliced panel. Without
    // this check two equally empty pictures would pass.
    EXPECT_NE(tiled.At(1100, 400), Backdrop()) << "the cluster lies across the seam";
}

// The handler asks the platform; a write into a folder that is a file fails with its reason.
TEST(CaptureTest, AFailedScreenshotSaysWhyAndKeepsTheCounter) {
    SdlWorld world;
    std::ofstream(world.dataDir() / "ScreenShots") << "not a folder";
    auto& shots = world.root().CreateChild("Shots").AddComponent<ScreenShotHandler>();
    SdlWorld::AddImage(world.root(), {0, 0, 720, 640}, {1, 0, 0, 1});
    world.scene().Build();
    int raised = 0;
    auto counted = shots.onScreenShotTaken.Subscribe([&](Component*, const auto&) { ++raised; });
    auto frame = [&] {
        world.engine().Frame(1.0f / 60);
        world.engine().EndOfFrame();
    };
    {
        LogCapture log;
        ScreenShotHandler::TakeScreenshot_Static(72, 128);
        frame();
        EXPECT_TRUE(log.Contains("ScreenShot0.png: Not a directory", LogLevel::Warning));
    }
    // The number stays at 0 in the handler and in the saved preferences, so the next try uses the
    // same file name.
    EXPECT_EQ(shots.screenShotNumber, 0);
    EXPECT_EQ(world.engine().prefs().GetInt("ScreenShotNumber"), 0);
    EXPECT_EQ(raised, 0);

    std::filesystem::remove(world.dataDir() / "ScreenShots");
    std::filesystem::create_directory(world.dataDir() / "ScreenShots");
    ScreenShotHandler::TakeScreenshot_Static(72, 128);
    frame();
    Shot shot = SdlWorld::ReadPng(world.dataDir() / "ScreenShots" / "ScreenShot0.png");
    EXPECT_EQ(shot.width, 72);
    // At a tenth of the canvas the red image fills rows 0 to 63, so row 10 is red.
    EXPECT_EQ(shot.At(36, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shots.screenShotNumber, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(world.dataDir() / "ScreenShots"),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

}  // namespace
}  // namespace kb::test
