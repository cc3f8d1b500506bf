#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace kb {

class Node;

enum class AnimatedProperty {
    PosX,
    PosY,
    ScaleX,
    ScaleY,
    Rotation,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Fill,
    Active
};

struct AnimationKey {
    float time = 0;
    float value = 0;
};

// One property of one node (path relative to the animator's node, "" for itself) over time,
// linearly interpolated between keys; Active steps.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PosX;
    std::vector<AnimationKey> keys;
};

// Calls a method, registered by name on a component of the animator's node, when the clip passes
// the given time.
struct AnimationEventKey {
    float time = 0;
    std::string function;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEventKey> events;
};

// Moves between states (one clip each) on named triggers and bools. A transition whose trigger
// and bool are both empty fires when its source clip has played to the end.
struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
};

class Animator : public Component {
public:
    std::vector<AnimationClip> clips;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
    float speed = 1;
    bool unscaledTime = false;

    void OnEnable() override;
    void Update(float dt) override;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void Play(const std::string& state);

    const std::string& currentState() const { return state_; }
    float stateTime() const { return time_; }
    const AnimationClip* FindClip(const std::string& name) const;

private:
    void Apply(const AnimationClip& clip, float t);
    void FireEvents(const AnimationClip& clip, float from, float to);
    bool TryTransition(bool clipEnded);

    std::string state_;
    float time_ = 0;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
};

}  // namespace kb
