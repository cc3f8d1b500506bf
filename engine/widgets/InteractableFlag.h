#pragma once

#include <cstdint>

namespace kb {

// Whether a control or a group takes input. Once its scene lists it, each change is counted in
// the engine's count of what the controls' looks depend on (Engine::lookChanges), so that the
// controls look at their state again only after one instead of every frame. A flag not listed
// yet changes no look that is shown: listing it works the looks out again anyway.
class InteractableFlag {
public:
    InteractableFlag(bool on = true) : on_(on) {}
    // A copy takes the value only: it is counted once its own scene lists it.
    InteractableFlag(const InteractableFlag& other) : on_(other.on_) {}
    InteractableFlag& operator=(const InteractableFlag& other) { return *this = other.on_; }
    InteractableFlag& operator=(bool on) {
        if (on != on_) {
            on_ = on;
            if (changes_) ++*changes_;
        }
        return *this;
    }
    operator bool() const { return on_; }

    void CountChangesIn(std::uint64_t& changes) { changes_ = &changes; }

private:
    bool on_;
    std::uint64_t* changes_ = nullptr;
};

// Written to JSON as the plain bool it stands for.
template <class JsonValue>
void to_json(JsonValue& j, const InteractableFlag& flag) {
    j = static_cast<bool>(flag);
}

}  // namespace kb
