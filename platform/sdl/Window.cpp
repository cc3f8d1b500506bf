#include "platform/sdl/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlTarget.h"
#include "platform/sdl/SurfaceTarget.h"
#include "platform/sdl/WindowIcon.h"

namespace kb::sdl {

namespace {

constexpr int kCanvasW = static_cast<int>(Scene::kCanvas.x);
constexpr int kCanvasH = static_cast<int>(Scene::kCanvas.y);
constexpr Rect kCanvasRect{0, 0, Scene::kCanvas.x, Scene::kCanvas.y};

// Window events after which the window's pixels may be gone or moved.
bool RepaintsAll(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            return true;
        default:
            return false;
    }
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_END:
            return Key::End;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;  // Android back acts as Escape
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return std::nullopt;
    }
}

// The wheel's turn as content movement: turning it towards the player (down) brings the end of a
// list into view, as dragging the list up does.
Vec2 WheelMove(const SDL_MouseWheelEvent& wheel) {
    float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    return {-wheel.preciseX * kWheelStep * flip, wheel.preciseY * kWheelStep * flip};
}

std::string_view RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
}

// Whether an OpenGL renderer runs on Mesa's software rasterisers, as on machines without a GPU
// (and under Xvfb): each frame is then drawn whole on the processor, several times the cost of
// drawing only what changed.
bool OpenGlInSoftware(SDL_Renderer* renderer) {
    if (!RendererName(renderer).starts_with("opengl")) return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    if (!name) return false;
    std::string_view gpu(name);
    for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (gpu.find(software) != std::string_view::npos) {
            Log::Info("OpenGL draws in software here (" + std::string(gpu) +
                      "); drawing the window in software instead");
            return true;
        }
    return false;
}

// Whether the machine surely has no GPU: on Linux a GPU's driver shows itself as a device under
// /dev/dri (or NVIDIA's own). Without one, OpenGL could only be one of Mesa's software
// rasterisers, which, once loaded to find that out, keep some 70 MB for the whole run.
bool NoGpu() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidiactl", error)) return false;
    std::filesystem::directory_iterator dri("/dev/dri", error);
    return error || dri == std::filesystem::directory_iterator();
#else
    return false;
#endif
}

// Window pixels per canvas pixel, the canvas letterboxed in a window of this size (in single
// precision, as the window has always been placed).
double CanvasScale(Vec2 window) {
    return std::min(window.x / Scene::kCanvas.x, window.y / Scene::kCanvas.y);
}

// Pictures in software come and go by the megabyte: allocations from half a megabyte on are
// mapped on their own, so that one freed goes back to the system at once instead of leaving a hole
// in the heap (glibc would otherwise raise that bound to the largest block freed so far).
void MapLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
}

RendererPtr OpenRenderer(SDL_Window* window) {
    // A renderer the environment names is tried as it asks.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && NoGpu()) {
        Log::Info("No GPU here; drawing the window in software");
        RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
        if (renderer) return renderer;
    }
    // An OpenGL renderer on Mesa's llvmpipe is given up below for SDL's own software renderer,
    // but the drawing threads llvmpipe starts (one a core, each with its memory) would stay for
    // the whole run; asked for none, it does the little it is asked here on this thread. Only
    // llvmpipe reads the variable, and a value the environment gives is kept.
    setenv("LP_NUM_THREADS", "0", 0);
    RendererPtr renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer)
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                     "); drawing in software");
    if (renderer && OpenGlInSoftware(renderer.get())) renderer.reset();
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) throw std::runtime_error(std::string("Cannot draw: ") + SDL_GetError());
    return renderer;
}

}  // namespace

SurfacePtr Window::DecodeIcon() {
    return SurfacePtr(IMG_Load_RW(
        SDL_RWFromConstMem(kWindowIcon.data(), static_cast<int>(kWindowIcon.size())), 1));
}

Window::Window(WindowShape shape) {
    // Drawing in software, SDL would by default copy the window's pixels through a GPU texture
    // each frame, which without a GPU is itself software and several times the cost of the
    // drawing; the windowing system's own shared memory is far cheaper. The environment can still
    // ask for the texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (shape.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow("Kotori Bento", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   shape.width, shape.height, flags));
    if (!window_) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    if (SurfacePtr icon = DecodeIcon())
        SDL_SetWindowIcon(window_.get(), icon.get());
    else
        Log::Warning(std::string("The window has no icon: ") + IMG_GetError());
    renderer_ = OpenRenderer(window_.get());
    // SDL keeps the letterbox through resizes and maps mouse and touch events into it.
    SDL_RenderSetLogicalSize(renderer_.get(), kCanvasW, kCanvasH);
    // SDL's software renderer draws on the window surface, which keeps its pixels from frame to
    // frame: there a frame is drawn only where it changed, straight into the surface.
    SDL_Surface* surface =
        RendererName(renderer_.get()) == "software" ? SDL_GetWindowSurface(window_.get()) : nullptr;
    if (surface && SurfaceTarget::CanDrawOn(*surface)) {
        MapLargeBlocksApart();
        inSoftware_ = std::make_unique<SurfaceTarget>();
        recorder_ = std::make_unique<DrawRecorder>(*inSoftware_);
    } else {
        onRenderer_ = std::make_unique<SdlTarget>(renderer_.get());
        recorder_ = std::make_unique<DrawRecorder>(*onRenderer_);
    }
    drawer_ = std::make_unique<Renderer>(*recorder_);
}

Window::~Window() = default;

bool Window::PumpEvents() {
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!Handle(event)) running = false;
    return running;
}

int Window::PointerOf(std::int64_t finger, bool pressing) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!pressing) return -1;
    // Lowest free id; 0 is the mouse.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == id; }))
        ++id;
    return fingers_[finger] = id;
}

bool Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            wentToBackground_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID && input_)
                input_->QueuePointer(
                    {PointerEvent::Type::Scroll, 0, mouse_, WheelMove(event.wheel)});
            break;
        case SDL_MOUSEMOTION:
            HandleMouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(event.tfinger);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window.event);
            break;
        default:
            // Resizes need nothing here: SDL recomputes the letterbox for the new size.
            break;
    }
    return true;
}

void Window::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    bool down = key.type == SDL_KEYDOWN;
    if (key.keysym.sym == SDLK_F11) {
        if (down) ToggleFullscreen();
        return;
    }
    if (auto game = KeyOf(key.keysym.sym); game && input_) input_->QueueKey(*game, down);
}

void Window::HandleMouseButton(const SDL_MouseButtonEvent& button) {
    // Touches arrive as finger events too; skip SDL's mouse copies of them.
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID || !input_) return;
    using Type = PointerEvent::Type;
    input_->QueuePointer({button.type == SDL_MOUSEBUTTONDOWN ? Type::Down : Type::Up,
                          0,
                          {static_cast<float>(button.x), static_cast<float>(button.y)}});
}

void Window::HandleMouseMotion(const SDL_MouseMotionEvent& motion) {
    // The wheel has no position of its own in canvas pixels: it acts where the mouse is.
    mouse_ = {static_cast<float>(motion.x), static_cast<float>(motion.y)};
    if (!(motion.state & SDL_BUTTON_LMASK) || motion.which == SDL_TOUCH_MOUSEID || !input_) return;
    input_->QueuePointer({PointerEvent::Type::Move, 0, mouse_});
}

void Window::HandleFinger(const SDL_TouchFingerEvent& finger) {
    if (!input_) return;
    int id = PointerOf(finger.fingerId, finger.type == SDL_FINGERDOWN);
    if (id < 0) return;
    // With a logical size SDL has already normalised fingers to the letterboxed canvas (0 and 1
    // at its first and last pixel).
    Vec2 p{finger.x * (Scene::kCanvas.x - 1), finger.y * (Scene::kCanvas.y - 1)};
    using Type = PointerEvent::Type;
    Type type = finger.type == SDL_FINGERDOWN ? Type::Down
                : finger.type == SDL_FINGERUP ? Type::Up
                                              : Type::Move;
    if (type == Type::Up) fingers_.erase(finger.fingerId);
    input_->QueuePointer({type, id, p});
}

void Window::HandleWindowEvent(std::uint8_t change) {
    if (RepaintsAll(change)) redrawAll_ = true;
    if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN)
        wentToBackground_ = true;
    if (change == SDL_WINDOWEVENT_FOCUS_LOST && onFocus_) onFocus_(false);
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED && onFocus_) onFocus_(true);
}

bool Window::fullscreen() const {
    return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
}

bool Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        return true;
    Log::Warning(std::string("Cannot switch fullscreen: ") + SDL_GetError());
    return false;
}

void Window::ToggleFullscreen() {
    bool full = !fullscreen();
    if (SetFullscreen(full) && onFullscreen_) onFullscreen_(full);
}

void Window::Present(const Engine& engine) {
    drawer_->Clear();
    drawer_->Draw(engine);
    DrawList& frame = recorder_->list();
    bool newSurface = NewSurface();  // asked every frame, so that it knows the last surface
    bool whole = std::exchange(redrawAll_, false) || newSurface;
    // In software the frame is compared in the window's own pixels.
    const SurfaceTarget* pixels = inSoftware_ && PlaceOnSurface() ? inSoftware_.get() : nullptr;
    redrawn_ =
        whole ? std::vector<Rect>{kCanvasRect}
              : DrawList::Damage(shown_, frame, kCanvasRect, CanvasScale(OutputSize()), pixels);
    if (!redrawn_.empty()) Show();
    std::swap(shown_, frame);
}

bool Window::NewSurface() {
    if (!inSoftware_) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    std::pair<SDL_Surface*, std::array<int, 2>> now{surface, {}};
    if (surface) now.second = {surface->w, surface->h};
    return std::exchange(shownOn_, now) != now;
}

bool Window::PlaceOnSurface() {
    SDL_Surface* surface = shownOn_.first;  // as NewSurface found it this frame
    if (!surface) return false;
    Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    double scale = CanvasScale(size);
    Vec2 origin{static_cast<float>((size.x - Scene::kCanvas.x * scale) / 2),
                static_cast<float>((size.y - Scene::kCanvas.y * scale) / 2)};
    inSoftware_->SetSurface(surface, scale, origin);
    return true;
}

void Window::Show() {
    const DrawList& frame = recorder_->list();
    if (!inSoftware_) {
        redrawn_ = {kCanvasRect};
        onRenderer_->Clear(frame.clearColor());
        frame.Replay(*onRenderer_);
        SDL_RenderPresent(renderer_.get());
        return;
    }
    if (!PlaceOnSurface()) {
        Log::Warning(std::string("Cannot draw the window: ") + SDL_GetError());
        return;
    }
    if (redrawn_ == std::vector<Rect>{kCanvasRect}) {
        // The bars beside the canvas too; over the canvas, nothing under a picture that hides
        // most of it is drawn.
        inSoftware_->Clear(frame.clearColor());
        frame.Paint(*inSoftware_, kCanvasRect);
        SDL_UpdateWindowSurface(window_.get());
    } else {
        std::vector<SDL_Rect> pixels;
        for (const Rect& area : redrawn_) {
            frame.Paint(*inSoftware_, area);
            pixels.push_back(inSoftware_->PixelsOf(area));
        }
        SDL_UpdateWindowSurfaceRects(window_.get(), pixels.data(), static_cast<int>(pixels.size()));
    }
    inSoftware_->EndFrame();
}

bool Window::Capture(const Engine& engine, const std::filesystem::path& png) {
    SurfacePtr shot(
        SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_RGBA32));
    drawer_->Clear();
    drawer_->Draw(engine);
    bool ok = shot && (inSoftware_ ? CaptureInSoftware(*shot) : CaptureOnRenderer(*shot));
    if (!ok) {
        Log::Warning("Cannot capture the screen to " + png.string() + ": " + SDL_GetError());
        return false;
    }
    PngWriter writer;
    ok = writer.Open(png, kCanvasW, kCanvasH) &&
         writer.WriteRows(static_cast<const std::uint8_t*>(shot->pixels), kCanvasH,
                          static_cast<std::size_t>(shot->pitch)) &&
         writer.Finish();
    if (!ok) Log::Warning("Cannot write " + png.string() + ": " + writer.error());
    return ok;
}

bool Window::CaptureOnRenderer(SDL_Surface& shot) {
    SDL_Renderer* r = renderer_.get();
    if (!captureTarget_)
        captureTarget_.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_TARGET, kCanvasW, kCanvasH));
    if (!captureTarget_ || SDL_SetRenderTarget(r, captureTarget_.get()) != 0) return false;
    // A target is drawn at its own size, so the canvas maps one to one.
    const DrawList& frame = recorder_->list();
    onRenderer_->Clear(frame.clearColor());
    frame.Replay(*onRenderer_);
    bool ok =
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels, shot.pitch) == 0;
    SDL_SetRenderTarget(r, nullptr);
    return ok;
}

bool Window::CaptureInSoftware(SDL_Surface& shot) {
    SurfacePtr canvas(
        SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return false;
    const DrawList& frame = recorder_->list();
    inSoftware_->SetSurface(canvas.get(), 1, {});
    inSoftware_->Clear(frame.clearColor());
    frame.Replay(*inSoftware_);
    inSoftware_->SetSurface(nullptr, 1, {});  // the next frame shown sets the window's again
    return SDL_ConvertPixels(kCanvasW, kCanvasH, canvas->format->format, canvas->pixels,
                             canvas->pitch, SDL_PIXELFORMAT_RGBA32, shot.pixels, shot.pitch) == 0;
}

Vec2 Window::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace kb::sdl
