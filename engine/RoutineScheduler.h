#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Routine.h"

namespace kb {

class Component;

// Resumes timed sequences between frames. Each task is a stack of routines (a routine awaiting
// another runs it on top of itself).
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineId Start(Component* owner, Routine routine, const Clock& clock);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineId id) const;
    std::size_t size() const;

    // Resumes every task whose frame, time or condition has come.
    void Tick(const Clock& clock);
    // Resumes the tasks waiting for the end of the frame.
    void TickEndOfFrame(const Clock& clock);

private:
    struct Task {
        RoutineId id = 0;
        const Component* owner = nullptr;
        std::vector<Routine::Handle> stack;
        Wait wait;
        double due = 0;
        bool running = false;
        bool stopped = false;
    };
    // How soon any waiting task can be due: bounds below each kind of wait, so that a frame before
    // all of them, with no condition to ask, resumes nothing and need not look at each task.
    struct Soonest {
        std::int64_t frame = std::numeric_limits<std::int64_t>::max();
        double realtime = std::numeric_limits<double>::infinity();
        double time = std::numeric_limits<double>::infinity();
        bool condition = false;
        void Add(const Task& task);
        bool Reached(const Clock& clock) const;
    };
    bool Ready(const Task& task, const Clock& clock, bool endOfFrame) const;
    void Step(Task& task, const Clock& clock);
    void TickWhere(const Clock& clock, bool endOfFrame);
    void Destroy(Task& task);
    void Sweep();

    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<RoutineId> ready_;  // TickWhere's list, kept for its room
    RoutineId nextId_ = 1;
    Soonest soonest_;  // of every task waiting since the last walk of the frame
    // Most frames nothing ends and nothing waits for the end of the frame: these let the sweep
    // and the end-of-frame walk, which would find nothing, be skipped.
    bool stoppedSinceSweep_ = false;   // a task was stopped (and not yet destroyed)
    bool waitsForEndOfFrame_ = false;  // a task suspended on the end of the frame since its walk
};

}  // namespace kb
