#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"

namespace kb {

enum class Key {
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    End,
    Space,
    Escape,
    Return,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
};

std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

// How far one notch of a mouse wheel scrolls a list, in canvas pixels.
constexpr float kWheelStep = 60;

struct PointerEvent {
    enum class Type { Down, Up, Move, Scroll };
    Type type = Type::Down;
    int pointerId = 0;
    Vec2 position;      // canvas pixels
    Vec2 scroll{0, 0};  // Scroll: how far the wheel moves what is under the pointer, canvas pixels
};

struct InputActionContext {
    bool performed = false;  // pressed
    bool ended = false;      // released
};

// A named action bound to a key, raising performed when the key goes down and ended when it is
// released.
struct InputAction {
    std::string name;
    Key binding = Key::F8;
    Event<InputActionContext> performed;
    Event<InputActionContext> ended;
};

// Input state of the current frame. Platform events are queued between frames and take effect at
// the start of the next one.
class Input {
public:
    void QueuePointer(PointerEvent event) { queuedPointer_.push_back(event); }
    void QueueKey(Key key, bool down) { queuedKeys_.push_back({key, down}); }

    bool GetKeyDown(Key key) const { return down_.contains(key); }
    bool GetKeyUp(Key key) const { return up_.contains(key); }
    bool GetKey(Key key) const { return held_.contains(key); }
    Vec2 pointerPosition() const { return pointerPosition_; }

    InputAction& BindAction(const std::string& name, Key key);
    InputAction* FindAction(const std::string& name);

    // Moves queued key events into this frame's state and raises bound actions. Returns the
    // pointer events to route this frame.
    std::vector<PointerEvent> BeginFrame();

private:
    struct KeyEvent {
        Key key;
        bool down;
    };
    std::vector<PointerEvent> queuedPointer_;
    std::vector<KeyEvent> queuedKeys_;
    std::set<Key> down_, up_, held_;
    Vec2 pointerPosition_;
    std::map<std::string, std::unique_ptr<InputAction>> actions_;
};

}  // namespace kb
