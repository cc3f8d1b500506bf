#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kb {

class Component;

// Unsubscribes when reset or destroyed, so a subscriber that dies never leaves a dangling callback.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe)
        : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& o) noexcept : unsubscribe_(std::exchange(o.unsubscribe_, {})) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            unsubscribe_ = std::exchange(o.unsubscribe_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto f = std::exchange(unsubscribe_, {})) f();
    }
    bool active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

// A publisher's list of callbacks, each called synchronously with (sender, record). Raising works
// over a snapshot: callbacks added during a raise wait for the next one, and a callback removed
// during a raise (itself or another) is not called afterwards.
template <class Record>
class Event {
public:
    using Callback = std::function<void(Component* sender, const Record& record)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Callback callback) {
        auto entry = std::make_shared<Entry>(Entry{std::move(callback), true});
        list_->push_back(entry);
        std::weak_ptr<List> list = list_;
        return Subscription([list, entry] {
            entry->alive = false;
            if (auto l = list.lock()) std::erase(*l, entry);
        });
    }

    void Raise(Component* sender, const Record& record) const {
        auto snapshot = *list_;
        for (const auto& entry : snapshot)
            if (entry->alive) entry->callback(sender, record);
    }

    std::size_t size() const { return list_->size(); }

private:
    struct Entry {
        Callback callback;
        bool alive;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    std::shared_ptr<List> list_ = std::make_shared<List>();
};

// Record for events that carry nothing.
struct EmptyRecord {};

}  // namespace kb
