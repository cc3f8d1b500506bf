#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace kb {

class Engine;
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
    // A node found for a track's path, kept while nothing could have changed the answer.
    struct FoundTarget {
        std::string path;  // empty: not looked for
        Node* node = nullptr;
    };

    const AnimationClip* CurrentClip();
    Node* Target(std::size_t track, const std::string& path);
    void Apply(const AnimationClip& clip, float t);
    void FireEvents(const AnimationClip& clip, float from, float to);
    void CallEvent(const std::string& function);
    bool TryTransition(bool clipEnded);

    std::string state_;
    // The index in `clips` of the state's clip, checked by its name before each use: the list
    // is scene data that may be edited while playing.
    std::size_t clip_ = 0;
    float time_ = 0;
    // By track index. Good while the node searched from, its engine and the engine's path
    // version stay the same and the track still names the path.
    std::vector<FoundTarget> targets_;
    const Node* targetsFrom_ = nullptr;
    const Engine* targetsEngine_ = nullptr;
    std::uint64_t targetsVersion_ = 0;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
};

}  // namespace kb
