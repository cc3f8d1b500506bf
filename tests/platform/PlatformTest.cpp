/*
 * Checks the SDL platform as a whole: sound with and without a device, picture sizes and late
 * decoding, web addresses, screen capture, and the window's events and redrawing. The headless
 * tests use a plain SdlWorld. The others choose SDL's dummy or offscreen drivers through
 * environment variables, which have to be set before the world is made and removed afterwards,
 * because they belong to the whole process. WindowTest does this for its tests; they push events
 * into SDL's queue, let the window pump them, and then look at the input, the state or the pixels.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SdlWorld.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/widgets/Image.h"
#include "platform/sdl/SdlInit.h"
#include "platform/sdl/Window.h"
#include "support/TestWorld.h"

namespace kb::test {
namespace {

// Writes a WAV file with a header of 44 bytes and then only zeros. One second at a rate of 8000
// gives 16000 bytes of sound, and so a RIFF size of 16036.
void WriteSilentWav(const std::filesystem::path& file, int rate, int seconds) {
    // Writes the lowest byte first, as WAV asks, whatever the byte order of the machine.
    auto le = [](std::ofstream& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    std::uint32_t data = static_cast<std::uint32_t>(rate * seconds * 2);  // 16-bit mono
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The size leaves out the 8 bytes up to and including itself: 4 for WAVE, 24 for the format
    // chunk and 8 for the data chunk's head make 36.
    le(out, 36 + data, 4);
    out << "WAVEfmt ";
    le(out, 16, 4);
    le(out, 1, 2);  // PCM
    le(out, 1, 2);  // mono
    le(out, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three have to agree
    // with the 2 bytes a sample takes.
    le(out, static_cast<std::uint32_t>(rate * 2), 4);
    le(out, 2, 2);
    le(out, 16, 2);
    out << "data";
    le(out, data, 4);
    for (std::uint32_t i = 0; i < data; ++i) out.put(0);
}

TEST(PlatformTest, DisabledAudioIsASilentDevice) {
    TempDir assets;
    WriteSilentWav(assets.path() / "Chime.wav", 8000, 1);
    // Started before the world, because the message is logged while the platform is set up.
    LogCapture log;
    SdlWorld world(assets.path());
    EXPECT_TRUE(log.Contains("Sound is off for this run", LogLevel::Info))
        << "silent on purpose, no warning";
    const Sound* chime = world.engine().assets().GetSound("Chime");
    ASSERT_NE(chime, nullptr);
    AudioDevice& audio = world.platform().audio();
    AudioDevice::Voice voice = audio.Play(*chime, 1, true);
    // Without a device there is no voice to name, and -1 stands for that. The calls after it must
    // accept this value, so that callers need not ask whether sound is on.
    EXPECT_EQ(voice, -1);
    EXPECT_FALSE(audio.IsPlaying(voice));
    audio.SetVolume(voice, 0.5f);
    audio.Stop(voice);
    // Lengths are still known without a device, so timing follows the sounds.
    EXPECT_NEAR(chime->length, 1.0, 1e-3);
}

TEST(PlatformTest, PicturesAreSizedFromTheirHeaderAndDecodedAtFirstUse) {
    TempDir assets;
    // Clear on the left, then a column each of alpha 255, 200, 100 and 1.
    const int right[] = {255, 200, 100, 1};
    SdlWorld::WritePng(assets.path() / "Half.png", 8, 4, [&](int x, int) {
        return x < 4 ? Rgba{0, 0, 0, 0} : Rgba{0, 255, 0, right[x - 4]};
    });
    std::ofstream(assets.path() / "Broken.png") << "not a picture at all";
    // A whole header and then the file ends: sized, but its pixels cannot be read.
    std::filesystem::copy_file(assets.path() / "Half.png", assets.path() / "Cut.png");
    // The PNG signature takes 8 bytes and the header chunk 25, so 40 bytes keep the size and cut
    // off inside the next chunk.
    std::filesystem::resize_file(assets.path() / "Cut.png", 40);
    SdlWorld world(assets.path());
    Assets& pictures = world.engine().assets();

    const Sprite* half = pictures.GetSprite("Half");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->width, 8);
    EXPECT_EQ(half->height, 4);
    EXPECT_TRUE(half->alpha.empty()) << "headless, the pixels wait for their first use";
    // The first question about alpha decodes the picture. At 0.1 of the width it falls into column
    // 0, which is clear.
    EXPECT_FLOAT_EQ(half->AlphaAt(0.1f, 0.5f), 0);
    // Asks at the middle of each column, so rounding cannot slip into a neighbour: column 5 is
    // asked at 5.5 / 8 = 0.6875.
    for (int x = 4; x < 8; ++x)
        EXPECT_FLOAT_EQ(half->AlphaAt((x + 0.5f) / 8, 0.5f), right[x - 4] / 255.0f) << x;

    LogCapture log;
    const Sprite* broken = pictures.GetSprite("Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(log.Contains("Broken.png: not a PNG or WebP file", LogLevel::Warning));
    // A file of unknown kind still gives a sprite, with a width of 0, so callers get no null
    // pointer for it.
    EXPECT_EQ(broken->width, 0);
    EXPECT_FLOAT_EQ(broken->AlphaAt(0.5f, 0.5f), 1) << "a picture that cannot be read is hit";

    const Sprite* cut = pictures.GetSprite("Cut");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->width, 8);
    // The same place gives 0 in the whole picture. Once decoding has failed the answer is 1, so
    // the picture can still be hit.
    EXPECT_FLOAT_EQ(cut->AlphaAt(0.1f, 0.5f), 1) << "hit where the whole picture is clear";
    EXPECT_TRUE(log.Contains("Cannot read picture " + (assets.path() / "Cut.png").string(),
                             LogLevel::Warning));
}

// The browser's pictures are WebP in its three forms; the size comes from the first chunk.
TEST(PlatformTest, WebpPicturesAreSizedFromTheirHeader) {
    // A width of 0 means that no size may be found at all.
    struct Case {
        const char* form;
        std::vector<unsigned char> chunk;  // from the chunk's name on
        int width, height;
    };
    const Case cases[] = {
        {"lossy",
         {'V', 'P', '8', ' ', 0, 0, 0, 0, 0, 0, 0, 0x9d, 0x01, 0x2a, 0x68, 0x01, 0xc8, 0x00},
         360,
         200},
        // 360 - 1 and 200 - 1 in 14 bits each after the signature byte.
        {"lossless",
         {'V', 'P', '8', 'L', 0, 0, 0, 0, 0x2f, 0x67, 0xc1, 0x31, 0x00, 0, 0, 0, 0, 0},
         360,
         200},
        {"extended",
         {'V', 'P', '8', 'X', 10, 0, 0, 0, 0x10, 0, 0, 0, 0xff, 0x03, 0, 0x2b, 0x01, 0},
         1024,
         300},
        {"not a picture", {'W', 'A', 'V', 'E', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
    };
    TempDir assets;
    SdlWorld world(assets.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        std::ofstream out(assets.path() / "Picture.webp", std::ios::binary);
        // The place of the file's length is left as zeros, so the sizes expected here cannot
        // depend on it.
        out << "RIFF" << std::string(4, '\0') << "WEBP";
        out.write(reinterpret_cast<const char*>(c.chunk.data()),
                  static_cast<std::streamsize>(c.chunk.size()));
        // Closed before it is read, or the bytes could still sit in the stream's buffer. The next
        // case opens the same name and so replaces the content.
        out.close();
        auto size = world.platform().ReadImageSize(assets.path() / "Picture.webp");
        ASSERT_EQ(size.has_value(), c.width > 0);
        if (size) {
            EXPECT_EQ(size->width, c.width);
            EXPECT_EQ(size->height, c.height);
        }
    }
}

TEST(PlatformTest, OnlyWebAddressesAreOpened) {
    SdlWorld world;
    LogCapture log;
    // Two other schemes and an address with nothing after its scheme: each is refused with a
    // warning of its own, which makes the three counted below.
    EXPECT_FALSE(world.platform().OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(world.platform().OpenUrl("javascript:alert(1)"));
    EXPECT_FALSE(world.platform().OpenUrl("https://"));
    EXPECT_EQ(log.Count("only http and https"), 3);
    // Headless runs never start a browser but report success.
    EXPECT_TRUE(world.platform().OpenUrl("HTTPS://example.com/kotori"));
}

TEST(PlatformTest, HeadlessScreenIsTheCanvas) {
    SdlWorld world;
    EXPECT_EQ(world.platform().ScreenSize(), (Vec2{720, 1280}));
    SdlWorld::AddImage(world.root(), {0, 0, 360, 1280}, {0, 0, 1, 1});
    world.scene().Build();
    TempDir out;
    // The test presents no frame before this, so the capture has to draw the scene itself. The
    // blue image ends at x 360, which puts one sample on it and the other on the backdrop.
    ASSERT_TRUE(world.platform().CaptureScreen(out.path() / "screen.png"));
    Shot shot = SdlWorld::ReadPng(out.path() / "screen.png");
    ASSERT_EQ(shot.width, 720);
    ASSERT_EQ(shot.height, 1280);
    EXPECT_EQ(shot.At(100, 640), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(shot.At(600, 640), Backdrop());
}

// SDL_mixer on SDL's dummy audio driver, which needs no sound card.
TEST(MixerTest, VoicesNameOnePlaybackEach) {
    TempDir assets;
    WriteSilentWav(assets.path() / "Loop.wav", 8000, 1);
    // The driver is chosen while the world is made, so the variable is needed only around that
    // line. Left set, it would reach the tests that run later in this process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    SdlWorld world(assets.path(), {.window = false, .audio = true});
    unsetenv("SDL_AUDIODRIVER");
    if (log.Contains("Sound is off", LogLevel::Warning)) GTEST_SKIP() << "no dummy audio driver";
    const Sound* loop = world.engine().assets().GetSound("Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_NEAR(loop->length, 1.0, 0.01);

    AudioDevice& audio = world.platform().audio();
    // Looped, so the sound cannot run out between the call and the checks.
    AudioDevice::Voice first = audio.Play(*loop, 1, true);
    ASSERT_GE(first, 0);
    EXPECT_TRUE(audio.IsPlaying(first));
    audio.Stop(first);
    EXPECT_FALSE(audio.IsPlaying(first));
    // The next sound may take the same channel; the old voice must not reach it.
    AudioDevice::Voice second = audio.Play(*loop, 0.5f, true);
    ASSERT_GE(second, 0);
    EXPECT_NE(second, first);
    // Both calls use the voice that was already stopped. If a voice were no more than a channel
    // number, they would stop or mute the second sound.
    audio.Stop(first);
    audio.SetVolume(first, 0);
    EXPECT_TRUE(audio.IsPlaying(second));
    // Overlapping sounds get channels of their own.
    std::vector<AudioDevice::Voice> voices;
    // Forty sounds are more than the 8 channels SDL_mixer starts with, so the device has to add
    // channels rather than refuse a sound or cut off an older one.
    for (int i = 0; i < 40; ++i) voices.push_back(audio.Play(*loop, 1, true));
    for (auto v : voices) EXPECT_TRUE(audio.IsPlaying(v));
    EXPECT_TRUE(audio.IsPlaying(second));
}

// Without a display the window is refused with a pointer to the headless driver, rather than
// played unseen on a driver that has no screen; a driver asked for by name is taken.
TEST(SdlInitTest, WithoutADisplayTheWindowIsRefused) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a page always has its canvas: there is no display to be without";
#endif
    const char* keys[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    // Keeps unset apart from set but empty, so that the end of the test can restore either.
    std::vector<std::optional<std::string>> saved;
    for (const char* key : keys) {
        const char* value = std::getenv(key);
        // Copied into a string before the variable is removed, since the pointer from getenv need
        // not stay valid after that.
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(key);
    }
    try {
        sdl::SdlInit init(true);
        ADD_FAILURE() << "a window without a display was opened on " << SDL_GetCurrentVideoDriver();
    } catch (const std::runtime_error& e) {
        // The message has to name the option, so that the player learns what to do.
        EXPECT_NE(std::string(e.what()).find("--headless"), std::string::npos) << e.what();
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_NO_THROW(sdl::SdlInit(true)) << "asked for by name";
    unsetenv("SDL_VIDEODRIVER");
    // Puts back what was set before. Variables that were not set need nothing, as they have all
    // been removed by now.
    for (std::size_t i = 0; i < saved.size(); ++i)
        if (saved[i]) setenv(keys[i], saved[i]->c_str(), 1);
}

// A window on SDL's offscreen video driver, which needs no display.
class WindowTest : public ::testing::Test {
protected:
    // Makes a world with a window under the offscreen driver. If the window cannot be opened the
    // test is skipped rather than failed; TearDown still runs then, with an empty world_.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Plain software drawing: GL through EGL loads drivers that leak under the sanitizers.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        try {
            world_ = std::make_unique<SdlWorld>(
                std::filesystem::path{}, SdlPlatform::Options{.window = true, .audio = false});
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << e.what();
        }
        window_ = world_->platform().window();
    }
    // The world goes first, so that its window is closed under the same settings it was opened
    // with.
    void TearDown() override {
        world_.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_RENDER_DRIVER");
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }

    // Queues a left button event at a place given in window coordinates. Nothing reaches the input
    // until PumpEvents is called, and the window's id marks the event as meant for this window.
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window_->handle());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<SdlWorld> world_;
    // Borrowed from the platform inside world_. It has to be fetched again whenever world_ is
    // replaced.
    sdl::Window* window_ = nullptr;
};

TEST_F(WindowTest, PointerAndKeysArriveInCanvasTerms) {
    // Twice as wide as the canvas proportions: the canvas is centred between side bars.
    SDL_SetWindowSize(window_->handle(), 900, 800);
    // At 800 high the canvas is 450 wide, with bars of 225. The middle therefore maps to (450 -
    // 225) * 1.6 = 360 and 400 * 1.6 = 640.
    PushMouse(SDL_MOUSEBUTTONDOWN, 450, 400);
    // The last pixel of the canvas, left of the right bar: 449 * 1.6 is about 718 and 799 * 1.6
    // about 1278, within the tolerance of 2.
    PushMouse(SDL_MOUSEBUTTONUP, 225 + 450 - 1, 799);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    ASSERT_TRUE(window_->PumpEvents());

    // Hands over the events gathered since the last frame and makes the key count as pressed for
    // this one.
    auto events = world_->engine().input().BeginFrame();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, PointerEvent::Type::Down);
    EXPECT_NEAR(events[0].position.x, 360, 2);
    EXPECT_NEAR(events[0].position.y, 640, 2);
    EXPECT_EQ(events[1].type, PointerEvent::Type::Up);
    EXPECT_NEAR(events[1].position.x, 719, 2);
    EXPECT_NEAR(events[1].position.y, 1279, 2);
    EXPECT_TRUE(world_->engine().input().GetKeyDown(Key::Escape));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // False tells the main loop to end.
    EXPECT_FALSE(window_->PumpEvents());
}

TEST_F(WindowTest, OpensInTheShapeAskedWithTheGamesIcon) {
    sdl::WindowShape sizedShape;
    sizedShape.width = 600;
    sizedShape.height = 900;
    // A second window beside the one of the fixture, so the shape is tested without making a new
    // world.
    sdl::Window sized(sizedShape);
    int width = 0, height = 0;
    SDL_GetWindowSize(sized.handle(), &width, &height);
    EXPECT_EQ(width, 600);
    EXPECT_EQ(height, 900);
    EXPECT_FALSE(sized.fullscreen());

    sdl::WindowShape fullShape;
    fullShape.fullscreen = true;
    EXPECT_TRUE(sdl::Window(fullShape).fullscreen());

    // The icon built into the program is the 64 px picture of the desktop entry.
    sdl::SurfacePtr icon = sdl::Window::DecodeIcon();
    ASSERT_TRUE(icon) << IMG_GetError();
    EXPECT_EQ(icon->w, 64);
    EXPECT_EQ(icon->h, 64);
}

TEST_F(WindowTest, F11SwitchesFullscreenAndTellsTheNewState) {
    std::vector<bool> told;
    window_->SetFullscreenHandler([&told](bool fullscreen) { told.push_back(fullscreen); });
    // Sends the press and the release, as a real key does. Only one of them may switch, or each
    // press would undo itself.
    auto pressF11 = [this] {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event key{};
            key.type = type;
            key.key.keysym.sym = SDLK_F11;
            SDL_PushEvent(&key);
        }
        ASSERT_TRUE(window_->PumpEvents());
    };
    ASSERT_FALSE(window_->fullscreen());
    pressF11();
    EXPECT_TRUE(window_->fullscreen());
    pressF11();
    EXPECT_FALSE(window_->fullscreen());
    // One call for each switch, with the state after it.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    world_->engine().input().BeginFrame();
    EXPECT_FALSE(world_->engine().input().GetKeyDown(Key::F11)) << "F11 is the window's own";
}

TEST_F(WindowTest, GoingToTheBackgroundIsReportedOnceForTheSave) {
    auto push = [](Uint32 type, Uint8 windowEvent) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    };
    struct Case {
        Uint32 type;
        Uint8 windowEvent;
        bool background;
    };
    // The last case is the counterexample: a window event that must not ask for a save.
    for (Case c : {Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, true},
                   Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, true},
                   Case{SDL_APP_WILLENTERBACKGROUND, 0, true},
                   Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESIZED, false}}) {
        window_->PumpEvents();  // whatever the window itself announced so far
        // Taking the report also clears it, so nothing left from opening the window or from the
        // case before can count for this one.
        window_->TakeWentToBackground();
        push(c.type, c.windowEvent);
        ASSERT_TRUE(window_->PumpEvents());
        // The plus turns the byte into an int, so that it prints as a number and not as a
        // character.
        EXPECT_EQ(window_->TakeWentToBackground(), c.background) << c.type << " " << +c.windowEvent;
        EXPECT_FALSE(window_->TakeWentToBackground()) << "once per time";
    }
}

TEST_F(WindowTest, ScreenCaptureShowsThePresentedFrame) {
    SdlWorld::AddImage(world_->root(), {0, 0, 720, 640}, {1, 0, 0, 1});
    world_->scene().Build();
    world_->engine().Frame(1.0f / 60);
    // The frame has to be presented first, as the capture is meant to show what the window shows.
    // The red image covers the upper half of the canvas, so y 320 is red and y 960 is the
    // backdrop.
    window_->Present(world_->engine());
    TempDir out;
    ASSERT_TRUE(world_->platform().CaptureScreen(out.path() / "screen.png"));
    Shot shot = SdlWorld::ReadPng(out.path() / "screen.png");
    ASSERT_EQ(shot.width, 720);
    ASSERT_EQ(shot.height, 1280);
    EXPECT_EQ(shot.At(360, 320), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(360, 960), Backdrop());
}

// The window's pixels, as the software renderer left them.
std::vector<Uint32> WindowPixels(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    std::vector<Uint32> pixels;
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                    y * surface->pitch);
        pixels.insert(pixels.end(), row, row + surface->w);
    }
    return pixels;
}

// A frame drawn only where it changed must show exactly what drawing it whole shows, at any
// window size: moving, fading, turning and scrolling pictures over opaque and see-through ones.
TEST_F(WindowTest, FramesDrawnInPartEqualFramesDrawnWhole) {
    TempDir assets;
    SdlWorld::WritePng(assets.path() / "Wall.png", 64, 64, [](int x, int y) {
        return Rgba{x * 4, y * 4, 128, 255};
    });
    SdlWorld::WritePng(assets.path() / "Dots.png", 16, 16, [](int x, int y) {
        return (x / 4 + y / 4) % 2 ? Rgba{250, 200, 0, 255} : Rgba{0, 90, 200, 255};
    });
    SdlWorld::WritePng(assets.path() / "Half.png", 8, 8, [](int x, int) {
        return x < 4 ? Rgba{0, 0, 0, 0} : Rgba{0, 255, 0, 180};
    });
    // The old world is destroyed before the new one is made. Assigning directly would build the
    // second window and set up SDL again while the first still existed.
    world_.reset();
    world_ = std::make_unique<SdlWorld>(assets.path(),
                                        SdlPlatform::Options{.window = true, .audio = false});
    window_ = world_->platform().window();
    Node& root = world_->root();
    SdlWorld::AddImage(root, {0, 0, 720, 1280}, Color::White()).sprite = "Wall";
    Image& pattern = SdlWorld::AddImage(root, {60, 100, 600, 300}, {1, 0.9f, 0.9f, 1});
    pattern.sprite = "Dots";
    // Six by three repeats over 600 x 300 units, so each repeat is 100 units wide and the picture
    // has to wrap.
    pattern.uvRect = {0, 0, 6, 3};
    // Lies over the lower 100 units of the pattern, so the scrolling picture is redrawn under
    // something see-through.
    Image& veil = SdlWorld::AddImage(root, {0, 300, 720, 200}, {0, 0, 0, 0.5f});
    Image& ghost = SdlWorld::AddImage(root, {100, 800, 150, 150}, Color::White());
    ghost.sprite = "Half";
    Image& bar = SdlWorld::AddImage(root, {400, 900, 200, 40}, {1, 0, 0, 1});
    // Turns the bar about its middle.
    bar.node().rect().pivot = {0.5f, 0.5f};
    world_->scene().Build();

    // Tells the window that its content was lost, after which the next Present must draw
    // everything.
    auto expose = [&] {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window_->handle());
        e.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&e);
        window_->PumpEvents();
    };
    const std::vector<Rect> whole{{0, 0, 720, 1280}};
    // The scales are 0.625, 1 with bars of 140 at the sides, and about 1.015, where the edges of
    // the draws seldom fall on whole pixels.
    for (auto [w, h] : {std::pair{450, 800}, std::pair{1000, 1280}, std::pair{731, 1301}}) {
        // Drawn before the size's event arrives: the new surface holds nothing yet.
        SDL_SetWindowSize(window_->handle(), w, h);
        world_->engine().Frame(1.0f / 60);
        window_->Present(world_->engine());
        EXPECT_EQ(window_->redrawn(), whole) << "a new size is drawn whole";
        window_->PumpEvents();  // the size's event, after which it is drawn whole again
        window_->Present(world_->engine());
        // The first Present answers the size's event with a whole frame; only the second finds
        // nothing to do.
        window_->Present(world_->engine());
        EXPECT_TRUE(window_->redrawn().empty()) << "nothing changed";
        for (int step = 1; step <= 6; ++step) {
            // A shift of 0.37 repeats moves the pattern by 37 units while its rectangle stays
            // where it is, so the texture coordinates have to take part in the comparison.
            pattern.uvRect.x += 0.37f;
            ghost.node().rect().anchoredPosition.x += 7.3f * step;
            // The veil goes from 0.45 to 0.2 over the six steps.
            veil.color.a = 0.5f - 0.05f * step;
            bar.node().rect().rotation = 11.0f * step;
            world_->engine().Frame(1.0f / 60);
            window_->Present(world_->engine());
            ASSERT_FALSE(window_->redrawn().empty());
            // If the window had drawn everything, the comparison below would set two whole frames
            // side by side and prove nothing about drawing in part.
            EXPECT_NE(window_->redrawn(), whole) << w << "x" << h << " step " << step;
            // Taken before the exposure, as the whole redraw overwrites these pixels. Each later
            // step then starts from a surface that was drawn whole.
            std::vector<Uint32> inPart = WindowPixels(window_->handle());
            expose();
            window_->Present(world_->engine());
            ASSERT_EQ(window_->redrawn(), whole);
            auto full = WindowPixels(window_->handle());
            EXPECT_TRUE(inPart == full) << w << "x" << h << " step " << step;
        }
    }
}

}  // namespace
}  // namespace kb::test
