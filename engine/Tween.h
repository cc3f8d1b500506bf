#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Math.h"

namespace kb {

class Node;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBounce,
    OutBounce,
    InOutBounce,
    OutBack,
};

// Eased progress for t in [0, 1]; every curve gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

using TweenId = std::uint64_t;

struct TweenSettings {
    Node* target = nullptr;  // the tween dies with this node (may be null)
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    bool realTime = false;                   // unscaled time, runs while the time scale is 0
    int loops = 1;                           // -1 repeats for ever
    bool pingPong = false;                   // every other loop runs backwards
    std::function<void()> onStart;           // when the delay is over (capture start values here)
    std::function<void(float eased)> apply;  // called every frame with the eased progress
    std::function<void()> onComplete;
};

// The running tweens of a scene, advanced once per frame.
class Tweens {
public:
    TweenId Add(TweenSettings settings);
    void Cancel(TweenId id);
    void CancelAll(const Node* target);
    bool IsRunning(TweenId id) const;
    std::size_t size() const { return tweens_.size(); }
    void Tick(const Clock& clock);

    // Conveniences over Add: each captures the current value when it starts.
    TweenId Move(Node& node, Vec2 to, float duration,
                 Ease ease = Ease::Linear);  // anchored position
    TweenId MoveX(Node& node, float to, float duration, Ease ease = Ease::Linear);
    TweenId MoveY(Node& node, float to, float duration, Ease ease = Ease::Linear);
    TweenId Scale(Node& node, Vec2 to, float duration, Ease ease = Ease::Linear);
    TweenId Rotate(Node& node, float to, float duration, Ease ease = Ease::Linear);
    TweenId Turn(Node& node, float to, float duration, Ease ease = Ease::Linear);
    TweenId Colour(Node& node, Color to, float duration,
                   Ease ease = Ease::Linear);                                      // Image or Text
    TweenId Fill(Node& node, float to, float duration, Ease ease = Ease::Linear);  // Image
    TweenId Value(Node* target, float from, float to, float duration,
                  std::function<void(float)> set, Ease ease = Ease::Linear);

    // Chain modifiers on a tween just added (ignored once it has started).
    Tweens& SetDelay(TweenId id, float delay);
    Tweens& SetRealTime(TweenId id, bool realTime = true);
    Tweens& SetLoops(TweenId id, int loops, bool pingPong = false);
    Tweens& OnComplete(TweenId id, std::function<void()> done);

private:
    struct Running {
        TweenId id;
        TweenSettings settings;
        float elapsed = 0;
        bool started = false;
        bool cancelled = false;
    };
    Running* FindRunning(TweenId id);
    bool Advance(Running& t, float dt);  // true when finished

    std::vector<std::unique_ptr<Running>> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace kb
