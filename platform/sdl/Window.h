#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/WindowShape.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_MouseMotionEvent;
struct SDL_TouchFingerEvent;
struct SDL_Surface;

namespace kb {
class Engine;
class Input;
}  // namespace kb

namespace kb::sdl {

class Renderer;
class SdlTarget;
class SurfaceTarget;

// The game's window: the canvas letterboxed at any size, mouse and touch delivered in canvas
// pixels, F11 for fullscreen, the game's icon. Throws std::runtime_error when no window can be
// opened.
class Window {
public:
    explicit Window(WindowShape shape = {});
    // The game's icon, the one of the desktop entry, built into the program; null when SDL_image
    // cannot decode it (IMG_GetError says why).
    static SurfacePtr DecodeIcon();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Where pointer and key events go; without one they are dropped.
    void SetInput(Input* input) { input_ = input; }
    // Called with false when the window loses the keyboard focus and with true when it regains it.
    void SetFocusHandler(std::function<void(bool focused)> handler) {
        onFocus_ = std::move(handler);
    }
    // Handles pending events; false once the player closes the window.
    bool PumpEvents();
    // True once after the game went to the background (minimised, hidden, or the system's
    // notice), when its progress should be saved.
    bool TakeWentToBackground() { return std::exchange(wentToBackground_, false); }
    // Shows the engine's scenes, drawing again only what changed since the last frame shown.
    void Present(const Engine& engine);
    // The canvas areas the last Present drew: none when nothing changed, the whole canvas when
    // everything was drawn.
    const std::vector<Rect>& redrawn() const { return redrawn_; }
    // Draws the engine's scenes at canvas size off the back buffer and writes them as PNG.
    bool Capture(const Engine& engine, const std::filesystem::path& png);
    // Called with the new state after F11 switched fullscreen on or off.
    void SetFullscreenHandler(std::function<void(bool fullscreen)> handler) {
        onFullscreen_ = std::move(handler);
    }
    bool fullscreen() const;
    // Returns false, with a warning, when the system refuses.
    bool SetFullscreen(bool fullscreen);
    void ToggleFullscreen();
    // Drawable size in pixels.
    Vec2 OutputSize() const;
    SDL_Window* handle() const { return window_.get(); }

private:
    // Returns false for a quit request.
    bool Handle(const SDL_Event& event);
    // The steps of Handle, one for each kind of event.
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleMouseButton(const SDL_MouseButtonEvent& button);
    void HandleMouseMotion(const SDL_MouseMotionEvent& motion);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void HandleWindowEvent(std::uint8_t change);
    int PointerOf(std::int64_t finger, bool pressing);
    // True when drawing in software on a window surface SDL has made anew (the window changed
    // size, perhaps before its event arrived), which holds nothing yet.
    bool NewSurface();
    // Drawing in software, places the canvas on the window surface NewSurface found; false
    // when there is none.
    bool PlaceOnSurface();
    // Shows the redrawn areas of the frame recorded last: in place when drawing in software,
    // otherwise by drawing the frame whole (and then says so in `redrawn_`).
    void Show();
    // Draw the frame recorded last at canvas size into RGBA pixels.
    bool CaptureOnRenderer(SDL_Surface& shot);
    bool CaptureInSoftware(SDL_Surface& shot);
    std::function<void(bool)> onFocus_;
    std::function<void(bool)> onFullscreen_;

    // Declared in creation order: textures go before the renderer, the renderer before the window.
    WindowPtr window_;
    RendererPtr renderer_;
    // One of the two: drawing through the SDL renderer (a GPU), or straight into the window
    // surface in software.
    std::unique_ptr<SdlTarget> onRenderer_;
    std::unique_ptr<SurfaceTarget> inSoftware_;
    std::unique_ptr<DrawRecorder> recorder_;
    std::unique_ptr<Renderer> drawer_;  // draws into the recorder
    DrawList shown_;                    // what the window shows
    std::vector<Rect> redrawn_;
    // The window surface in software as last found, and its size.
    std::pair<SDL_Surface*, std::array<int, 2>> shownOn_{};
    // Set when what the window shows is unknown: at first, after a resize or an exposure.
    bool redrawAll_ = true;
    TexturePtr captureTarget_;
    Input* input_ = nullptr;
    std::map<std::int64_t, int> fingers_;  // SDL finger id to pointer id
    Vec2 mouse_;                           // the mouse's last position, canvas pixels
    bool wentToBackground_ = false;
};

}  // namespace kb::sdl
