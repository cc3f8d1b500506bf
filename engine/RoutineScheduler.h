#pragma once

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
    bool Ready(const Task& task, const Clock& clock, bool endOfFrame) const;
    void Step(Task& task, const Clock& clock);
    void TickWhere(const Clock& clock, bool endOfFrame);
    void Destroy(Task& task);
    void Sweep();

    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<RoutineId> ready_;  // TickWhere's list, kept for its room
    RoutineId nextId_ = 1;
};

}  // namespace kb
