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
        list_->entries.push_back(entry);
        ++list_->alive;
        std::weak_ptr<List> list = list_;
        return Subscription([list, entry] {
            if (!std::exchange(entry->alive, false)) return;
            if (auto l = list.lock()) l->Forget(entry);
        });
    }

    // The snapshot is the list's first entries as the raise begins: while raising, entries are
    // only added at the end and marked when removed, and the removed are taken out once the
    // outermost raise is over. The list is held for the raise, as a callback may let go of the
    // publisher.
    void Raise(Component* sender, const Record& record) const {
        const std::shared_ptr<List> list = list_;
        const std::size_t count = list->entries.size();
        const RaiseGuard guard{*list};
        for (std::size_t i = 0; i < count; ++i)
            if (Entry& entry = *list->entries[i]; entry.alive) entry.callback(sender, record);
    }

    // The callbacks subscribed and not removed.
    std::size_t size() const { return list_->alive; }

private:
    struct Entry {
        Callback callback;
        bool alive;
    };
    struct List {
        std::vector<std::shared_ptr<Entry>> entries;
        std::size_t alive = 0;  // entries not removed
        int raising = 0;        // raises in progress
        bool removedWhileRaising = false;

        void Forget(const std::shared_ptr<Entry>& entry) {
            --alive;
            if (raising > 0)
                removedWhileRaising = true;
            else
                std::erase(entries, entry);
        }
    };
    // Counts a raise in progress, and takes out what was removed during the outermost one.
    struct RaiseGuard {
        List& list;
        explicit RaiseGuard(List& l) : list(l) { ++list.raising; }
        RaiseGuard(const RaiseGuard&) = delete;
        RaiseGuard& operator=(const RaiseGuard&) = delete;
        ~RaiseGuard() {
            if (--list.raising > 0 || !std::exchange(list.removedWhileRaising, false)) return;
            std::erase_if(list.entries, [](const auto& e) { return !e->alive; });
        }
    };
    std::shared_ptr<List> list_ = std::make_shared<List>();
};

// Record for events that carry nothing.
struct EmptyRecord {};

}  // namespace kb
