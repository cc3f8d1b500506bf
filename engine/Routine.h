#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/Coroutine.h"

namespace kb {

// What a suspended timed sequence is waiting for.
struct Wait {
    enum class Kind { Frames, RealSeconds, ScaledSeconds, EndOfFrame, Until, Child };
    Kind kind = Kind::Frames;
    double amount = 1;  // frames or seconds, relative when set by an awaiter
    std::function<bool()> condition;
};

// A timed sequence written as a C++20 coroutine. It runs up to its first wait when started with
// Component::StartRoutine; from then on the scene's scheduler resumes it between frames. It belongs
// to the component that started it and is destroyed with it.
class Routine {
public:
    struct promise_type {
        Wait wait;
        coro::coroutine_handle<promise_type> child;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Awaiting another routine runs it as a step of this one.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait = Wait{Wait::Kind::Child, 0, {}};
        parent.promise().child = Release();
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds of unscaled time: these keep running while the time scale is 0.
inline detail::WaitAwaiter WaitRealSeconds(double seconds) {
    return {Wait{Wait::Kind::RealSeconds, seconds, {}}};
}
// Seconds of scaled game time.
inline detail::WaitAwaiter WaitSeconds(double seconds) {
    return {Wait{Wait::Kind::ScaledSeconds, seconds, {}}};
}
inline detail::WaitAwaiter WaitFrames(int frames) {
    return {Wait{Wait::Kind::Frames, static_cast<double>(frames), {}}};
}
inline detail::WaitAwaiter NextFrame() {
    return WaitFrames(1);
}
// Resumes after the frame has been drawn.
inline detail::WaitAwaiter WaitEndOfFrame() {
    return {Wait{Wait::Kind::EndOfFrame, 0, {}}};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {Wait{Wait::Kind::Until, 0, std::move(condition)}};
}

using RoutineId = std::uint64_t;

}  // namespace kb
