/*
 * Runs coroutines cooperatively: Step resumes a task until its top routine suspends on a wait,
 * then turns that wait into a due frame or time where it has one. Tick and TickEndOfFrame pick the
 * ready tasks and hand them to Step, while soonest_ lets Tick pass over frames in which nothing
 * can be due. Stopping only marks a task; Sweep destroys it, but not while it is running, so a
 * routine can stop itself.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Log.h"

namespace kb {

namespace {
// Slack in seconds, so that a clock a rounding error short of the due time still counts: a task
// due at 2.0 resumes at 1.9999995.
constexpr double kTimeEpsilon = 1e-6;
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown to learn its type. Once this handler returns the routine counts as done, so
        // Step drops it and a routine awaiting it goes on as after a normal end.
        throw;
    } catch (const std::exception& e) {
        Log::Warning(std::string("A timed sequence stopped on an error: ") + e.what());
    } catch (...) {
        Log::Warning("A timed sequence stopped on an unknown error");
    }
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& t : tasks_) Destroy(*t);
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine, const Clock& clock) {
    if (!routine) return 0;
    auto task = std::make_unique<Task>();
    task->id = nextId_++;
    task->owner = owner;
    task->stack.push_back(routine.Release());
    Task& ref = *task;
    // Listed before its first step, so that Stop and StopAll find the task while its routine runs.
    // The task lives on the heap, so ref holds even if a nested Start grows the list.
    tasks_.push_back(std::move(task));
    Step(ref, clock);
    // Read before Sweep, which destroys the task if the first step ended it; the caller then gets
    // 0.
    RoutineId id = ref.id;
    Sweep();
    return IsRunning(id) ? id : 0;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& t : tasks_)
        if (t->id == id) t->stopped = stoppedSinceSweep_ = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& t : tasks_)
        if (t->owner == owner) t->stopped = stoppedSinceSweep_ = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [id](const auto& t) { return t->id == id && !t->stopped; });
}

std::size_t RoutineScheduler::size() const {
    return std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped; });
}

void RoutineScheduler::Soonest::Add(const Task& task) {
    switch (task.wait.kind) {
        case Wait::Kind::Frames:
            frame = std::min(frame, static_cast<std::int64_t>(task.due));
            break;
        case Wait::Kind::RealSeconds:
            realtime = std::min(realtime, task.due);
            break;
        case Wait::Kind::ScaledSeconds:
            time = std::min(time, task.due);
            break;
        case Wait::Kind::Until:
            // The moment a condition turns true cannot be foretold, so one such task makes Tick
            // walk the list at each call while it waits.
            condition = true;
            break;
        default:
            break;
    }
}

// The same comparisons as Ready's.
bool RoutineScheduler::Soonest::Reached(const Clock& clock) const {
    return condition || clock.frameCount >= frame || clock.realtime + kTimeEpsilon >= realtime ||
           clock.time + kTimeEpsilon >= time;
}

bool RoutineScheduler::Ready(const Task& task, const Clock& clock, bool endOfFrame) const {
    if (task.stopped || task.running) return false;
    if (endOfFrame) return task.wait.kind == Wait::Kind::EndOfFrame;
    switch (task.wait.kind) {
        case Wait::Kind::Frames:
            return clock.frameCount >= static_cast<std::int64_t>(task.due);
        case Wait::Kind::RealSeconds:
            return clock.realtime + kTimeEpsilon >= task.due;
        case Wait::Kind::ScaledSeconds:
            return clock.time + kTimeEpsilon >= task.due;
        case Wait::Kind::Until:
            return task.wait.condition && task.wait.condition();
        default:
            return false;
    }
}

void RoutineScheduler::Step(Task& task, const Clock& clock) {
    task.running = true;
    while (!task.stack.empty() && !task.stopped) {
        Routine::Handle h = task.stack.back();
        h.resume();
        if (h.done()) {
            h.destroy();
            task.stack.pop_back();
            continue;  // the parent goes on in the same step
        }
        Wait& w = h.promise().wait;
        if (w.kind == Wait::Kind::Child) {
            // The child becomes the top of the stack and starts at once in this step; its parent
            // stays suspended until the child is done.
            task.stack.push_back(std::exchange(h.promise().child, {}));
            continue;
        }
        task.wait = std::move(w);
        switch (task.wait.kind) {
            case Wait::Kind::Frames:
                // Counted from the clock of this step: 3 frames asked for on frame 100 are due on
                // frame 103.
                task.due = static_cast<double>(clock.frameCount) + task.wait.amount;
                break;
            case Wait::Kind::RealSeconds:
                task.due = clock.realtime + task.wait.amount;
                break;
            case Wait::Kind::ScaledSeconds:
                task.due = clock.time + task.wait.amount;
                break;
            case Wait::Kind::EndOfFrame:
                waitsForEndOfFrame_ = true;
                break;
            default:
                break;
        }
        soonest_.Add(task);
        break;
    }
    task.running = false;
    if (task.stack.empty()) task.stopped = stoppedSinceSweep_ = true;
}

void RoutineScheduler::TickWhere(const Clock& clock, bool endOfFrame) {
    // The list of the ready is taken out while it is walked, so that its room is kept for the
    // next frame without allocating.
    std::vector<RoutineId> ready = std::move(ready_);
    ready.clear();
    for (auto& t : tasks_)
        if (Ready(*t, clock, endOfFrame))
            ready.push_back(t->id);
        else if (!endOfFrame)
            soonest_.Add(*t);
    // Each task is looked up again by id, because a routine resumed earlier in this walk may have
    // stopped it and had it destroyed. Tasks started during the walk are not in this list.
    for (RoutineId id : ready) {
        auto it =
            std::find_if(tasks_.begin(), tasks_.end(), [id](const auto& t) { return t->id == id; });
        if (it != tasks_.end() && !(*it)->stopped) Step(**it, clock);
    }
    ready_ = std::move(ready);
    Sweep();
}

void RoutineScheduler::Tick(const Clock& clock) {
    if (!soonest_.Reached(clock)) return Sweep();
    soonest_ = {};  // found again from the tasks that go on waiting
    TickWhere(clock, false);
}
void RoutineScheduler::TickEndOfFrame(const Clock& clock) {
    // Those that wait again from here on wait for the next end of the frame.
    if (std::exchange(waitsForEndOfFrame_, false))
        TickWhere(clock, true);
    else
        Sweep();
}

void RoutineScheduler::Destroy(Task& task) {
    // From the top down, so that an awaited routine goes before the one awaiting it, whose locals
    // it may refer to.
    while (!task.stack.empty()) {
        task.stack.back().destroy();
        task.stack.pop_back();
    }
}

void RoutineScheduler::Sweep() {
    if (!std::exchange(stoppedSinceSweep_, false)) return;
    std::vector<std::unique_ptr<Task>> dead;
    for (auto& t : tasks_) {
        if (!t->stopped) continue;
        if (t->running)
            stoppedSinceSweep_ = true;  // stopped by its own routine: destroyed once suspended
        else
            dead.push_back(std::move(t));
    }
    if (dead.empty()) return;
    // The dead leave the list before Destroy runs, because destroying a routine runs its locals'
    // destructors, which may call back into the scheduler and change tasks_.
    std::erase(tasks_, nullptr);
    for (auto& t : dead) Destroy(*t);
}

}  // namespace kb
