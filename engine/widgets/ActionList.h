#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/PersistentCall.h"

namespace kb {

// The actions a control runs. Actions bound in the scene file stay; actions added in code can be
// cleared and rebound with RemoveAllListeners.
template <class... Args>
class ActionList {
public:
    using Action = std::function<void(Args...)>;

    void AddListener(Action action) { runtime_.push_back(std::move(action)); }
    void RemoveAllListeners() { runtime_.clear(); }
    void AddPersistent(PersistentCall call) { persistent_.push_back(std::move(call)); }
    std::vector<PersistentCall>& persistent() { return persistent_; }
    const std::vector<PersistentCall>& persistent() const { return persistent_; }
    std::size_t size() const { return persistent_.size() + runtime_.size(); }

    void Invoke(Args... args) const {
        auto persistent = persistent_;
        auto runtime = runtime_;
        Json value = ValueOf(args...);
        for (auto& call : persistent) call.Invoke(value);
        for (auto& action : runtime) action(args...);
    }

    // Copies only what the scene bound, as a template copy does.
    ActionList() = default;
    ActionList(const ActionList& other) : persistent_(other.persistent_) {}
    ActionList& operator=(const ActionList& other) {
        persistent_ = other.persistent_;
        runtime_.clear();
        return *this;
    }

private:
    static Json ValueOf() { return nullptr; }
    template <class A>
    static Json ValueOf(const A& a) {
        return Json(a);
    }

    std::vector<PersistentCall> persistent_;
    std::vector<Action> runtime_;
};

}  // namespace kb
