/*
 * Runs timed, eased changes of node properties or of a plain number. The conveniences at the end
 * build a TweenSettings and hand it to Add; on each Tick, Advance turns elapsed time into progress
 * within a loop, Evaluate bends that progress by the ease, and the tween's apply writes the
 * result. Cancelling and finishing only set a flag, and entries leave the list at the end of Tick,
 * so callbacks may add or cancel tweens while the list is being walked. The modifiers find a tween
 * by id and do nothing once it is gone.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"

namespace kb {

namespace {

// Four parabolas joined end to end, each shifted to its own centre and raised to its own low
// point. The first reaches 1 at t = 1/2.75, because n is d squared; the second dips to 0.75 at t =
// 1.5/2.75; the last gives 0.015625 + 0.984375 = 1 at t = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at 0, so the end is returned exactly.
            // OutExpo and InOutExpo treat their ends likewise.
            return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2
                            : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InBounce:
            // The in curve is the out curve turned round in both time and value; InOutBounce puts
            // a half-size copy of each side by side.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            // Goes past the target before settling: about 1.1 near t = 0.58, then back to 1.
            // Setters fed by this ease must accept values beyond the end value.
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
    }
    return t;
}

// Ids count up from 1 and are not handed out again, so an id kept after its tween has ended finds
// nothing instead of another tween.
TweenId Tweens::Add(TweenSettings settings) {
    auto t = std::make_unique<Running>();
    t->id = nextId_++;
    t->settings = std::move(settings);
    TweenId id = t->id;
    tweens_.push_back(std::move(t));
    return id;
}

Tweens::Running* Tweens::FindRunning(TweenId id) {
    for (auto& t : tweens_)
        if (t->id == id && !t->cancelled) return t.get();
    return nullptr;
}

// The entry stays in the list, and in size(), until the next Tick sweeps it out. onComplete is not
// called from here.
void Tweens::Cancel(TweenId id) {
    if (auto* t = FindRunning(id)) t->cancelled = true;
}

// A null target matches the tweens that were added without a node.
void Tweens::CancelAll(const Node* target) {
    for (auto& t : tweens_)
        if (t->settings.target == target) t->cancelled = true;
}

bool Tweens::IsRunning(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](auto& t) { return t->id == id && !t->cancelled; });
}

// Example: delay 1, duration 2, three ping-pong loops, elapsed 4.5. Active time is 3.5, so loop is
// 1 and progress 0.75; loop 1 runs backwards, so 0.25 is eased and applied.
bool Tweens::Advance(Running& t, float dt) {
    t.elapsed += dt;
    const TweenSettings& s = t.settings;
    if (t.elapsed < s.delay) return false;
    if (!t.started) {
        t.started = true;
        if (s.onStart) s.onStart();
    }
    float active = t.elapsed - s.delay;
    int loop = s.duration > 0 ? static_cast<int>(active / s.duration) : 1;
    // A negative loop count never finishes.
    bool finished = s.loops >= 0 && loop >= s.loops;
    float progress =
        finished ? 1.0f : (s.duration > 0 ? std::fmod(active, s.duration) / s.duration : 1.0f);
    // On the finishing frame the loop number is already past the last one, so the direction is
    // taken from the last loop itself. With two ping-pong loops that is loop 1, and the tween ends
    // on progress 0, back at its start.
    int shownLoop = finished ? s.loops - 1 : loop;
    if (s.pingPong && shownLoop % 2 == 1) progress = 1 - progress;
    if (s.apply) s.apply(Evaluate(s.ease, progress));
    return finished;
}

void Tweens::Tick(const Clock& clock) {
    // Tweens added by a callback start with the next tick.
    std::size_t count = tweens_.size();
    // Walks by index because a callback that adds a tween may reallocate the vector; the tween
    // itself is held by pointer and does not move.
    for (std::size_t i = 0; i < count; ++i) {
        Running& t = *tweens_[i];
        if (t.cancelled) continue;
        if (Advance(t, t.settings.realTime ? clock.unscaledDeltaTime : clock.deltaTime)) {
            // Marked before onComplete runs, so the callback already sees this tween as not
            // running.
            t.cancelled = true;
            if (auto done = t.settings.onComplete) done();
        }
    }
    std::erase_if(tweens_, [](auto& t) { return t->cancelled; });
}

// Ignored after the start, because the delay is subtracted from elapsed time and a change would
// make the progress jump.
Tweens& Tweens::SetDelay(TweenId id, float delay) {
    if (auto* t = FindRunning(id); t && !t->started) t->settings.delay = delay;
    return *this;
}

// Also works on a started tween, as Tick picks the clock anew each frame; the time already elapsed
// is kept.
Tweens& Tweens::SetRealTime(TweenId id, bool realTime) {
    if (auto* t = FindRunning(id)) t->settings.realTime = realTime;
    return *this;
}

Tweens& Tweens::SetLoops(TweenId id, int loops, bool pingPong) {
    if (auto* t = FindRunning(id); t && !t->started)
        t->settings.loops = loops, t->settings.pingPong = pingPong;
    return *this;
}

Tweens& Tweens::OnComplete(TweenId id, std::function<void()> done) {
    if (auto* t = FindRunning(id)) t->settings.onComplete = std::move(done);
    return *this;
}

namespace {

// A tween between a value captured at start and a target, written through `set`.
template <class V>
TweenSettings Between(Node& node, float duration, Ease ease, std::function<V()> get,
                      std::function<void(V)> set, V to) {
    // Shared by the two closures below: onStart fills it in and apply reads it. Reading the value
    // only when the delay is over lets a delayed tween begin from wherever the node is by then.
    auto from = std::make_shared<V>();
    TweenSettings settings;
    // The closures of the callers hold this node by reference, so its tweens must be cancelled, as
    // CancelAll does by target, before the node is destroyed.
    settings.target = &node;
    settings.duration = duration;
    settings.ease = ease;
    settings.onStart = [from, get] { *from = get(); };
    settings.apply = [from, set, to](float e) { set(Lerp(*from, to, e)); };
    return settings;
}

}  // namespace

TweenId Tweens::Move(Node& n, Vec2 to, float duration, Ease ease) {
    return Add(Between<Vec2>(
        n, duration, ease, [&n] { return n.rect().anchoredPosition; },
        [&n](Vec2 v) { n.rect().anchoredPosition = v; }, to));
}

// Writes x alone, so it can run beside a MoveY on the same node, each with its own ease; Move
// writes both coordinates.
TweenId Tweens::MoveX(Node& n, float to, float duration, Ease ease) {
    return Add(Between<float>(
        n, duration, ease, [&n] { return n.rect().anchoredPosition.x; },
        [&n](float v) { n.rect().anchoredPosition.x = v; }, to));
}

TweenId Tweens::MoveY(Node& n, float to, float duration, Ease ease) {
    return Add(Between<float>(
        n, duration, ease, [&n] { return n.rect().anchoredPosition.y; },
        [&n](float v) { n.rect().anchoredPosition.y = v; }, to));
}

TweenId Tweens::Scale(Node& n, Vec2 to, float duration, Ease ease) {
    return Add(Between<Vec2>(
        n, duration, ease, [&n] { return n.rect().scale; }, [&n](Vec2 v) { n.rect().scale = v; },
        to));
}

TweenId Tweens::Rotate(Node& n, float to, float duration, Ease ease) {
    return Add(Between<float>(
        n, duration, ease, [&n] { return n.rect().rotation; },
        [&n](float v) { n.rect().rotation = v; }, to));
}

TweenId Tweens::Turn(Node& n, float to, float duration, Ease ease) {
    return Add(Between<float>(
        n, duration, ease, [&n] { return n.rect().turn; }, [&n](float v) { n.rect().turn = v; },
        to));
}

// The graphic is looked up on each use, so a node that has none, or loses it midway, is left
// alone.
TweenId Tweens::Colour(Node& n, Color to, float duration, Ease ease) {
    return Add(Between<Color>(
        n, duration, ease,
        [&n] { return n.GetComponent<Graphic>() ? n.GetComponent<Graphic>()->color : Color{}; },
        [&n](Color c) {
            if (auto* g = n.GetComponent<Graphic>()) g->color = c;
        },
        to));
}

TweenId Tweens::Fill(Node& n, float to, float duration, Ease ease) {
    return Add(Between<float>(
        n, duration, ease,
        [&n] { return n.GetComponent<Image>() ? n.GetComponent<Image>()->fillAmount : 0.0f; },
        [&n](float v) {
            if (auto* i = n.GetComponent<Image>()) i->fillAmount = v;
        },
        to));
}

// The start value is given by the caller, so nothing is captured at the start. The target serves
// only for CancelAll, and `set` must be callable.
TweenId Tweens::Value(Node* target, float from, float to, float duration,
                      std::function<void(float)> set, Ease ease) {
    TweenSettings settings;
    settings.target = target;
    settings.duration = duration;
    settings.ease = ease;
    settings.apply = [from, to, set = std::move(set)](float e) { set(Lerp(from, to, e)); };
    return Add(std::move(settings));
}

}  // namespace kb
