#pragma once

#include <cstdint>

namespace kb {

// Whether a control or a group takes input. Every change of one, anywhere in the process, is
// counted together with the other changes that a control's look depends on (a press, a control
// or group switched on or off), so that the controls look at their state again only after one
// instead of every frame.
class InteractableFlag {
public:
    InteractableFlag(bool on = true) : on_(on) {}
    InteractableFlag(const InteractableFlag& other) : on_(other.on_) {}
    InteractableFlag& operator=(const InteractableFlag& other) { return *this = other.on_; }
    InteractableFlag& operator=(bool on) {
        if (on != on_) {
            on_ = on;
            Touch();
        }
        return *this;
    }
    operator bool() const { return on_; }

    // Something else that a control's look depends on changed.
    static void Touch() { ++changes_; }
    static std::uint64_t changes() { return changes_; }

private:
    bool on_;
    static inline std::uint64_t changes_ = 1;
};

// Written to JSON as the plain bool it stands for.
template <class JsonValue>
void to_json(JsonValue& j, const InteractableFlag& flag) {
    j = static_cast<bool>(flag);
}

}  // namespace kb
