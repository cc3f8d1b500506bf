/*
 * Checks what the SDL renderer puts on screen by building small node trees, capturing them as
 * pixels and comparing single points or counts of lit pixels. A typical test makes a world, adds
 * rectangles and widgets in canvas units (720 by 1280), calls Capture and probes points chosen to
 * change colour if the feature under test did nothing. Widgets stay live between captures, so
 * several tests change a field and capture again. Where a warning is expected, a LogCapture is set
 * up before the first capture and a second frame shows that the warning is not repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SdlWorld.h"
#include "engine/Log.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/RectMask.h"
#include "engine/widgets/Text.h"
#include "platform/sdl/RasterTarget.h"
#include "platform/sdl/Renderer.h"

namespace kb::test {
namespace {

// A Color is what a widget is given, with channels from 0 to 1; an Rgba is what a captured pixel
// reads, from 0 to 255.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlack{0, 0, 0, 1};
const Rgba kRedPixel{255, 0, 0, 255};
const Rgba kBlackPixel{0, 0, 0, 255};
const Rgba kWhitePixel{255, 255, 255, 255};

// Captures at a quarter of the canvas: canvas point (x, y) is pixel (x / 4, y / 4).
Rgba CanvasPixel(const Shot& shot, float x, float y) {
    // The casts cut off fractions, so canvas (390, 10) reads pixel (97, 2). This holds only for
    // 180 by 320 captures; the tests that capture at 360 by 640 index the pixels directly, at half
    // the canvas units.
    return shot.At(static_cast<int>(x / 4), static_cast<int>(y / 4));
}

TEST(RendererTest, ImageIsDrawnOnItsRectangleOnly) {
    SdlWorld world;
    SdlWorld::AddImage(world.root(), {100, 200, 200, 400}, kRed);
    Shot shot = world.Capture(180, 320);
    ASSERT_EQ(shot.width, 180);
    ASSERT_EQ(shot.height, 320);
    EXPECT_EQ(CanvasPixel(shot, 200, 400), kRedPixel);
    // The rectangle starts at pixel (25, 50), and this point is pixel (26, 51), just inside the
    // corner.
    EXPECT_EQ(CanvasPixel(shot, 104, 204), kRedPixel);
    EXPECT_EQ(CanvasPixel(shot, 60, 400), Backdrop());
    EXPECT_EQ(CanvasPixel(shot, 340, 400), Backdrop());
    EXPECT_EQ(CanvasPixel(shot, 200, 640), Backdrop());
}

TEST(RendererTest, OtherProportionsAreLetterboxed) {
    SdlWorld world;
    SdlWorld::AddImage(world.root(), {0, 0, 720, 1280}, Color::White());
    // 320 high makes the canvas 180 wide, centred in 400.
    Shot shot = world.Capture(400, 320);
    // The canvas covers pixels 110 to 290, as (400 - 180) / 2 = 110. The probes sit 10 pixels
    // outside and 5 pixels inside each edge.
    EXPECT_EQ(shot.At(100, 160), Backdrop());
    EXPECT_EQ(shot.At(115, 160), kWhitePixel);
    EXPECT_EQ(shot.At(285, 160), kWhitePixel);
    EXPECT_EQ(shot.At(300, 160), Backdrop());
}

TEST(RendererTest, NothingIsDrawnInTheBarsBesideTheCanvas) {
    SdlWorld world;
    // Wider than the canvas on both sides, as a button sliding off the picture would be.
    SdlWorld::AddImage(world.root(), {-400, 0, 1520, 1280}, Color::White());
    // Unclipped, the image would span pixels 10 to 390 (110 - 400 / 4 and 110 + 1120 / 4), so both
    // bar probes would turn white.
    Shot shot = world.Capture(400, 320);
    EXPECT_EQ(shot.At(100, 160), Backdrop()) << "left bar";
    EXPECT_EQ(shot.At(115, 160), kWhitePixel);
    EXPECT_EQ(shot.At(285, 160), kWhitePixel);
    EXPECT_EQ(shot.At(300, 160), Backdrop()) << "right bar";
}

TEST(RendererTest, RotationTurnsTheRectangle) {
    SdlWorld world;
    // A wide bar about its centre, turned a quarter: it becomes tall.
    Image& bar = SdlWorld::AddImage(world.root(), {160, 600, 400, 80}, kRed);
    // AddImage leaves the pivot at the top-left corner. Moving it to the centre means the position
    // must name the centre too: 160 + 200 = 360 and 600 + 40 = 640.
    bar.node().rect().pivot = {0.5f, 0.5f};
    bar.node().rect().anchoredPosition = {360, 640};
    bar.node().rect().rotation = 90;
    Shot shot = world.Capture(180, 320);
    // Turned, the bar covers x 320 to 400 and y 440 to 840. These two points are red only if it
    // turned, and the next two would be red only if it had not.
    EXPECT_EQ(CanvasPixel(shot, 360, 480), kRedPixel);
    EXPECT_EQ(CanvasPixel(shot, 360, 800), kRedPixel);
    EXPECT_EQ(CanvasPixel(shot, 220, 640), Backdrop());
    EXPECT_EQ(CanvasPixel(shot, 500, 640), Backdrop());
}

TEST(RendererTest, CanvasGroupAlphaMultipliesDownTheTree) {
    SdlWorld world;
    // On black, a white image's blended value is simply its alpha times 255, whatever colour the
    // backdrop has.
    SdlWorld::AddImage(world.root(), {0, 0, 720, 1280}, kBlack);
    Node& half = SdlWorld::AddRect(world.root(), {0, 0, 720, 1280}, "Half");
    half.AddComponent<CanvasGroup>().alpha = 0.5f;
    SdlWorld::AddImage(half, {0, 0, 360, 640}, Color::White());
    Node& quarter = SdlWorld::AddRect(half, {360, 0, 360, 640}, "Quarter");
    quarter.AddComponent<CanvasGroup>().alpha = 0.5f;
    SdlWorld::AddImage(quarter, {0, 0, 360, 640}, Color::White());
    Shot shot = world.Capture(180, 320);
    // One group gives 0.5 * 255 = 127.5, and the nested one gives 0.5 * 0.5 * 255 = 63.75. Near
    // leaves room for rounding.
    EXPECT_TRUE(Near(CanvasPixel(shot, 180, 320), {128, 128, 128, 255}))
        << CanvasPixel(shot, 180, 320)[0];
    EXPECT_TRUE(Near(CanvasPixel(shot, 540, 320), {64, 64, 64, 255}))
        << CanvasPixel(shot, 540, 320)[0];
}

TEST(RendererTest, AFadedOutGroupHidesItsWholeSubtreeUntilItFadesIn) {
    SdlWorld world;
    Node& faded = SdlWorld::AddRect(world.root(), {100, 100, 520, 1000}, "Faded");
    CanvasGroup& fade = faded.AddComponent<CanvasGroup>();
    fade.alpha = 0;
    SdlWorld::AddImage(faded, {0, 0, 520, 500}, kRed);
    // This node has no group, so the parent's zero must pass through it to reach the group below.
    Node& between = SdlWorld::AddRect(faded, {100, 600, 300, 300}, "Between");
    Node& own = SdlWorld::AddRect(between, {100, 100, 100, 100}, "Own");
    // If a group's alpha replaced its parent's instead of multiplying it, this 1 would make the
    // white image visible.
    own.AddComponent<CanvasGroup>().alpha = 1;
    SdlWorld::AddImage(own, {0, 0, 100, 100}, Color::White());
    Shot shot = world.Capture(180, 320);
    EXPECT_EQ(CanvasPixel(shot, 360, 350), Backdrop()) << "faded out";
    EXPECT_EQ(CanvasPixel(shot, 350, 850), Backdrop()) << "a group of its own fades with it";
    // The scene is not rebuilt for the second capture, so the renderer must pick up the new alpha
    // from the live component.
    fade.alpha = 1;
    shot = world.Capture(180, 320);
    EXPECT_EQ(CanvasPixel(shot, 360, 350), kRedPixel);
    // At 100 + 100 + 100 across and 100 + 600 + 100 down, inside its parents.
    EXPECT_EQ(CanvasPixel(shot, 350, 850), kWhitePixel);
}

TEST(RendererTest, HorizontalFillCoversItsShareFromTheOrigin) {
    SdlWorld world;
    Image& fromLeft = SdlWorld::AddImage(world.root(), {0, 0, 400, 200}, kRed);
    fromLeft.type = Image::Type::Filled;
    fromLeft.fillAmount = 0.5f;
    Image& fromRight = SdlWorld::AddImage(world.root(), {0, 400, 400, 200}, kRed);
    fromRight.type = Image::Type::Filled;
    fromRight.fillAmount = 0.5f;
    // Origin 1 fills from the right. Half of 400 is 200, so this image shows x 200 to 400, while
    // the one above, with its origin left at the default, shows x 0 to 200.
    fromRight.fillOrigin = 1;
    Shot shot = world.Capture(180, 320);
    EXPECT_EQ(CanvasPixel(shot, 100, 100), kRedPixel);
    EXPECT_EQ(CanvasPixel(shot, 300, 100), Backdrop());
    EXPECT_EQ(CanvasPixel(shot, 100, 500), Backdrop());
    EXPECT_EQ(CanvasPixel(shot, 300, 500), kRedPixel);
}

TEST(RendererTest, RadialFillSweepsFromTheTopInItsDirection) {
    SdlWorld world;
    Image& clockwise = SdlWorld::AddImage(world.root(), {0, 0, 400, 400}, kRed);
    clockwise.type = Image::Type::Filled;
    clockwise.fillMethod = Image::FillMethod::Radial360;
    // A quarter of a full turn is 90 degrees, which is exactly one quadrant of the square around
    // its centre at (200, 200).
    clockwise.fillAmount = 0.25f;
    Image& counter = SdlWorld::AddImage(world.root(), {0, 600, 400, 400}, kRed);
    counter.type = Image::Type::Filled;
    counter.fillMethod = Image::FillMethod::Radial360;
    counter.fillAmount = 0.25f;
    counter.fillClockwise = false;
    Shot shot = world.Capture(180, 320);
    // Clockwise from the top is the top-right quarter; the corner proves it reaches the edges.
    EXPECT_EQ(CanvasPixel(shot, 300, 100), kRedPixel);
    // This point is about 269 units from the centre, so a sector of radius 200, half the image's
    // side, would miss it.
    EXPECT_EQ(CanvasPixel(shot, 390, 10), kRedPixel);
    EXPECT_EQ(CanvasPixel(shot, 100, 100), Backdrop());
    EXPECT_EQ(CanvasPixel(shot, 300, 300), Backdrop());
    // Counter-clockwise from the top is the top-left quadrant, here x 0 to 200 and y 600 to 800.
    EXPECT_EQ(CanvasPixel(shot, 100, 700), kRedPixel);
    EXPECT_EQ(CanvasPixel(shot, 300, 700), Backdrop());
}

TEST(RendererTest, RectMasksClipChildrenAndIntersect) {
    SdlWorld world;
    Node& outer = SdlWorld::AddRect(world.root(), {100, 100, 200, 200}, "Outer");
    outer.AddComponent<RectMask>();
    // Positions are relative to the parent, so this image covers canvas 0 to 400 both ways and
    // overhangs the mask, which spans 100 to 300, on all sides.
    SdlWorld::AddImage(outer, {-100, -100, 400, 400}, kRed);
    Node& inner = SdlWorld::AddRect(outer, {100, 300, 200, 200}, "Inner");  // crosses the bottom
    inner.AddComponent<RectMask>();
    // On the canvas the inner mask spans y 400 to 600 and this child y 100 to 900, so the child
    // reaches up across the outer mask's area and only clipping can hide it there.
    SdlWorld::AddImage(inner, {0, -300, 200, 800}, Color::White());
    Shot shot = world.Capture(180, 320);
    EXPECT_EQ(CanvasPixel(shot, 150, 200), kRedPixel);
    EXPECT_EQ(CanvasPixel(shot, 60, 200), Backdrop());
    EXPECT_EQ(CanvasPixel(shot, 340, 200), Backdrop());
    // The inner mask lies below the outer one, so its child shows nowhere.
    EXPECT_EQ(CanvasPixel(shot, 250, 200), kRedPixel);
    // This point is inside the inner mask but below the outer one, which ends at y 300. It would
    // be white if the inner mask replaced the outer instead of intersecting with it.
    EXPECT_EQ(CanvasPixel(shot, 250, 450), Backdrop());
}

TEST(RendererTest, HiddenNodesAndDisabledGraphicsAreNotDrawn) {
    SdlWorld world;
    Node& hidden = SdlWorld::AddRect(world.root(), {0, 0, 400, 400}, "Hidden");
    SdlWorld::AddImage(hidden, {0, 0, 400, 400}, kRed);
    hidden.SetActive(false);
    // Here only the image component is switched off and its node stays active; above, the node is
    // inactive and takes its child with it.
    SdlWorld::AddImage(world.root(), {0, 600, 400, 400}, kRed).SetEnabled(false);
    Shot shot = world.Capture(180, 320);
    EXPECT_EQ(CanvasPixel(shot, 200, 200), Backdrop());
    EXPECT_EQ(CanvasPixel(shot, 200, 800), Backdrop());
}

TEST(RendererTest, OutlineIsDrawnBehindAtItsOffsets) {
    SdlWorld world;
    Image& image = SdlWorld::AddImage(world.root(), {200, 200, 200, 200}, Color::White());
    auto& outline = image.node().AddComponent<Outline>();
    outline.effectColor = kRed;
    outline.effectDistance = {16, 16};
    Shot shot = world.Capture(180, 320);
    EXPECT_EQ(CanvasPixel(shot, 300, 300), kWhitePixel);
    // With a distance of 16 the outline reaches from 184 to 416. So 190 and 408 fall in the red
    // margin, and 170 lies beyond it.
    EXPECT_EQ(CanvasPixel(shot, 190, 300), kRedPixel);
    EXPECT_EQ(CanvasPixel(shot, 408, 408), kRedPixel);
    EXPECT_EQ(CanvasPixel(shot, 170, 300), Backdrop());
}

TEST(RendererTest, SpritesAreDrawnWithTheirAlphaAndSizeKnown) {
    TempDir assets;
    // Left half transparent, right half green.
    SdlWorld::WritePng(assets.path() / "pics" / "Half.png", 8, 4, [](int x, int) {
        return x < 4 ? Rgba{0, 0, 0, 0} : Rgba{0, 255, 0, 255};
    });
    SdlWorld world(assets.path());
    Image& image = SdlWorld::AddImage(world.root(), {0, 0, 400, 200}, Color::White());
    // The sprite is named without folder or extension, although its file lies in a subfolder of
    // the assets.
    image.sprite = "Half";
    LogCapture log;
    SdlWorld::AddImage(world.root(), {0, 400, 400, 200}, Color::White()).sprite = "Missing";
    Shot shot = world.Capture(180, 320);
    // This second frame meets the missing sprite again; the count of 1 below shows that it is
    // reported once, not every frame.
    world.Capture(180, 320);
    EXPECT_EQ(CanvasPixel(shot, 100, 100), Backdrop());
    EXPECT_EQ(CanvasPixel(shot, 300, 100), (Rgba{0, 255, 0, 255}));
    // An image whose sprite is missing draws nothing, rather than a plain rectangle in its white
    // colour.
    EXPECT_EQ(CanvasPixel(shot, 200, 500), Backdrop());
    EXPECT_EQ(log.Count("\"Missing\""), 1);

    const Sprite* sprite = image.GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, 8);
    EXPECT_EQ(sprite->height, 4);
    // The arguments are fractions of the picture: 0.1 of 8 columns falls in column 0, which is
    // transparent, and 0.9 in column 7, which is green.
    EXPECT_FLOAT_EQ(sprite->AlphaAt(0.1f, 0.5f), 0);
    EXPECT_FLOAT_EQ(sprite->AlphaAt(0.9f, 0.5f), 1);
}

// A picture drawn every frame keeps the pixels it was loaded with; one not drawn for 3,700 frames
// (over a minute) is let go and loaded again from its file when it is next drawn.
TEST(RendererTest, APictureNotDrawnForAWhileIsLoadedAgainWhenNextDrawn) {
    TempDir assets;
    const auto file = assets.path() / "pics" / "Swatch.png";
    auto paint = [&](Rgba colour) {
        SdlWorld::WritePng(file, 4, 4, [&](int, int) { return colour; });
    };
    paint({0, 255, 0, 255});
    SdlWorld world(assets.path());
    Image& image = SdlWorld::AddImage(world.root(), {0, 0, 400, 200}, Color::White());
    image.sprite = "Swatch";
    world.Capture(18, 32);           // builds the scene
    constexpr double kScale = 0.05;  // canvas (100, 100) is pixel (5, 5)
    // The target draws straight into this buffer, so it has to outlive the target. 36 by 64 is the
    // canvas at scale 0.05, with four bytes to a pixel.
    std::vector<std::uint8_t> pixels(36 * 64 * 4);
    sdl::RasterTarget target(kScale, {});
    target.SetView({0, 0, 36, 64}, pixels.data(), 36 * 4);
    sdl::Renderer renderer(target);
    // Drawing directly avoids writing and reading a PNG for each of the thousands of frames.
    auto draw = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            target.Clear(kBlack);
            renderer.Draw(world.engine());
            target.Finish();
        }
        // Row 5, column 5 is pixel 5 * 36 + 5 = 185, which starts at byte 740.
        const std::uint8_t* p = &pixels[(5 * 36 + 5) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(draw(1), (Rgba{0, 255, 0, 255}));
    // The file turns blue on disk, but the picture is in use every frame and so must stay green.
    paint({0, 0, 255, 255});
    EXPECT_EQ(draw(3700), (Rgba{0, 255, 0, 255}));
    image.node().SetActive(false);
    // The hidden node leaves only the cleared black, while the frames in which the picture goes
    // undrawn add up.
    EXPECT_EQ(draw(3700), kBlackPixel);
    image.node().SetActive(true);
    // Blue can only come from the repainted file, so the picture was dropped and read again.
    EXPECT_EQ(draw(1), (Rgba{0, 0, 255, 255}));
}

TEST(RendererTest, SlicedCornersKeepTheirSize) {
    TempDir assets;
    // Red 40-pixel frame around a white centre.
    SdlWorld::WritePng(assets.path() / "Frame.png", 120, 120, [](int x, int y) {
        bool edge = x < 40 || y < 40 || x >= 80 || y >= 80;
        return edge ? Rgba{255, 0, 0, 255} : Rgba{255, 255, 255, 255};
    });
    SdlWorld world(assets.path());
    Image& panel = SdlWorld::AddImage(world.root(), {0, 0, 400, 400}, Color::White());
    panel.sprite = "Frame";
    panel.type = Image::Type::Sliced;
    panel.border = 40;
    Shot shot = world.Capture(180, 320);
    // Stretched simply, the frame would be a third of the panel; sliced it stays 40 pixels.
    EXPECT_EQ(CanvasPixel(shot, 20, 200), kRedPixel);
    // Stretched, the frame would be 400 / 3, about 133 units wide, and this point would be red.
    // Sliced, white begins at 40.
    EXPECT_EQ(CanvasPixel(shot, 80, 200), kWhitePixel);
    EXPECT_EQ(CanvasPixel(shot, 320, 200), kWhitePixel);
    EXPECT_EQ(CanvasPixel(shot, 380, 200), kRedPixel);
}

// Labels draw with the game's shipped fonts, whatever fonts the machine has.
TEST(RendererTest, TextIsDrawnInsideItsRectangle) {
    SdlWorld world(KB_SOURCE_ASSETS);
    SdlWorld::AddImage(world.root(), {0, 0, 720, 1280}, kBlack);
    Node& label = SdlWorld::AddRect(world.root(), {100, 400, 520, 200}, "Label");
    auto& text = label.AddComponent<Text>();
    text.text = "Kotori Bento";
    text.fontSize = 64;
    // No such font exists, so the label has to fall back to another one and still be drawn.
    text.font = "NoSuchFont";
    LogCapture log;
    Shot shot = world.Capture(360, 640);
    world.Capture(360, 640);
    int inside = 0, outside = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            bool lit = shot.At(x, y) != kBlackPixel;
            // The label's canvas rectangle, x 100 to 620 and y 400 to 600, halved for this capture
            // size.
            bool in = x >= 50 && x < 310 && y >= 200 && y < 300;
            (in ? inside : outside) += lit;
        }
    // The bound is loose on purpose of the check: it asks that text appears, not that glyphs have
    // an exact shape.
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(log.Count("NoSuchFont"), 1);
}

// Labels are kept from frame to frame; whatever of a label changes is drawn anew.
TEST(RendererTest, ALabelIsDrawnAnewAfterEveryChange) {
    SdlWorld world(KB_SOURCE_ASSETS);
    SdlWorld::AddImage(world.root(), {0, 0, 720, 1280}, kBlack);
    Node& label = SdlWorld::AddRect(world.root(), {0, 400, 720, 200}, "Label");
    auto& text = label.AddComponent<Text>();
    text.text = "I";
    text.fontSize = 40;
    // With black over the whole canvas, every pixel that is not black belongs to the label.
    auto lit = [&] {
        Shot shot = world.Capture(360, 640);
        return std::count_if(shot.pixels.begin(), shot.pixels.end(),
                             [](const Rgba& p) { return p != kBlackPixel; });
    };
    auto one = lit();
    EXPECT_EQ(lit(), one) << "the same label again";
    text.text = "II";
    auto two = lit();
    // A second letter should light about twice as many pixels; one and a half times is enough to
    // tell it from the old drawing.
    EXPECT_GT(two, one + one / 2) << "a new text";
    text.fontSize = 80;
    // Doubling the size gives about four times the area, so more than twice the count leaves a
    // wide margin.
    EXPECT_GT(lit(), two * 2) << "a larger size";
    text.fontSize = 40;
    text.text = "I";
    // The count must match exactly, which fails if anything of the longer or larger label lingers.
    EXPECT_EQ(lit(), one) << "back as it was";
}

TEST(RendererTest, BestFitShrinksTextIntoItsRectangle) {
    SdlWorld world(KB_SOURCE_ASSETS);
    SdlWorld::AddImage(world.root(), {0, 0, 720, 1280}, kBlack);
    Node& label = SdlWorld::AddRect(world.root(), {100, 400, 200, 60}, "Label");
    auto& text = label.AddComponent<Text>();
    text.text = "A long line that needs shrinking";
    text.fontSize = 120;
    // Without wrapping the line cannot break, so shrinking is the only way to fit. At size 120 the
    // text is set at twice the rectangle's height of 60.
    text.wrap = false;
    text.bestFit = true;
    text.minSize = 8;
    Shot shot = world.Capture(360, 640);
    int inside = 0, outside = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            bool lit = shot.At(x, y) != kBlackPixel;
            // Half of the label's canvas rectangle, x 100 to 300 and y 400 to 460.
            bool in = x >= 50 && x < 150 && y >= 200 && y < 230;
            (in ? inside : outside) += lit;
        }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

TEST(RendererTest, WithoutAnyFontALabelIsSkippedWithOneWarning) {
    // The empty folder serves as the assets, so neither a named font nor a fallback can be found
    // there.
    TempDir noFonts;
    SdlWorld world(noFonts.path());
    SdlWorld::AddImage(world.root(), {0, 0, 720, 1280}, kBlack);
    Node& label = SdlWorld::AddRect(world.root(), {100, 400, 520, 200}, "Label");
    label.AddComponent<Text>().text = "Kotori Bento";
    LogCapture log;
    Shot shot = world.Capture(360, 640);
    world.Capture(360, 640);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) ASSERT_EQ(shot.At(x, y), kBlackPixel);
    EXPECT_EQ(log.Count("Quicksand-Bold.ttf"), 1);
}

}  // namespace
}  // namespace kb::test
