/*
 * Turns the key and pointer events queued since the last frame into that frame's input: BeginFrame
 * drains both queues, raises the events of actions whose key changed and returns the pointer
 * events. Each action has a name and one key, and a fixed table converts keys to and from text.
 */
#include "engine/Input.h"

#include <array>
#include <utility>

namespace kb {

namespace {

constexpr std::array<std::pair<Key, std::string_view>, 22> kKeyNames{{
    {Key::F1, "F1"},
    {Key::F2, "F2"},
    {Key::F3, "F3"},
    {Key::F4, "F4"},
    {Key::F5, "F5"},
    {Key::F6, "F6"},
    {Key::F7, "F7"},
    {Key::F8, "F8"},
    {Key::F9, "F9"},
    {Key::F10, "F10"},
    {Key::F11, "F11"},
    {Key::F12, "F12"},
    {Key::End, "End"},
    {Key::Space, "Space"},
    {Key::Escape, "Escape"},
    {Key::Return, "Return"},
    {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
}};

}  // namespace

// The match is exact, case included: "F1" is found, "f1" gives nothing.
std::optional<Key> KeyFromName(std::string_view name) {
    for (auto& [key, n] : kKeyNames)
        if (n == name) return key;
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    for (auto& [k, n] : kKeyNames)
        if (k == key) return n;
    return "?";
}

InputAction& Input::BindAction(const std::string& name, Key key) {
    auto& slot = actions_[name];
    // Binding a known name again keeps its object, so references returned earlier stay valid.
    if (!slot) slot = std::make_unique<InputAction>();
    slot->name = name;
    slot->binding = key;
    return *slot;
}

InputAction* Input::FindAction(const std::string& name) {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second.get();
}

std::vector<PointerEvent> Input::BeginFrame() {
    down_.clear();
    up_.clear();
    auto keys = std::move(queuedKeys_);
    queuedKeys_.clear();
    for (auto& e : keys) {
        // held_ outlasts the frame, so a repeated down for a held key is ignored. Down then up in
        // one batch puts the key in both sets, and performed is raised before ended.
        if (e.down && !held_.contains(e.key)) {
            down_.insert(e.key);
            held_.insert(e.key);
        } else if (!e.down && held_.contains(e.key)) {
            up_.insert(e.key);
            held_.erase(e.key);
        }
    }
    // Most frames no key changes: the actions are not looked at then.
    if (!down_.empty() || !up_.empty())
        for (auto& [name, action] : actions_) {
            if (down_.contains(action->binding)) action->performed.Raise(nullptr, {true, false});
            if (up_.contains(action->binding)) action->ended.Raise(nullptr, {false, true});
        }
    auto pointer = std::move(queuedPointer_);
    queuedPointer_.clear();
    // Without pointer events the last known position stands.
    if (!pointer.empty()) pointerPosition_ = pointer.back().position;
    return pointer;
}

}  // namespace kb
