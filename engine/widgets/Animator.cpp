/*
 * Plays keyframed clips on a node and on nodes found by path from it, one clip per state. Play
 * enters a state at time 0; each Update then advances the time, fires the events it passed, writes
 * the sampled values to the nodes and last tries the transitions, which enter the next state
 * through Play. Triggers and bools set from outside are only stored, and take effect when an
 * Update reaches the transitions. Clips are found by name, since the list may change during play.
 */
#include "engine/widgets/Animator.h"
#include "engine/Clock.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"

namespace kb {

namespace {

// Needs keys in ascending time. The first value holds before the first key and the last value
// after the last one. Example: keys 10 at time 0 and 30 at time 2 give 15 at 0.5, or 10 when
// stepping.
float Sample(const std::vector<AnimationKey>& keys, float t, bool step) {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Earlier rounds have shown that t is not before the previous key, so the two times differ
        // here and the division below is never by zero, even with two keys at one time.
        if (t < keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            if (step) return a.value;
            return Lerp(a.value, b.value, (t - a.time) / (b.time - a.time));
        }
    }
    return keys.back().value;
}

void SetProperty(Node& n, AnimatedProperty p, float v) {
    auto& r = n.rect();
    // Looked for only by the colour tracks: most tracks move, scale or show the node.
    auto graphic = [&n] { return n.GetComponent<Graphic>(); };
    switch (p) {
        case AnimatedProperty::PosX:
            r.anchoredPosition.x = v;
            break;
        case AnimatedProperty::PosY:
            r.anchoredPosition.y = v;
            break;
        case AnimatedProperty::ScaleX:
            r.scale.x = v;
            break;
        case AnimatedProperty::ScaleY:
            r.scale.y = v;
            break;
        case AnimatedProperty::Rotation:
            r.rotation = v;
            break;
        case AnimatedProperty::ColorR:
            if (auto* g = graphic()) g->color.r = v;
            break;
        case AnimatedProperty::ColorG:
            if (auto* g = graphic()) g->color.g = v;
            break;
        case AnimatedProperty::ColorB:
            if (auto* g = graphic()) g->color.b = v;
            break;
        case AnimatedProperty::ColorA:
            if (auto* g = graphic()) g->color.a = v;
            break;
        case AnimatedProperty::Fill:
            if (auto* i = n.GetComponent<Image>()) i->fillAmount = v;
            break;
        case AnimatedProperty::Active:
            // Tracks hold numbers only, so 0.5 and above means shown.
            n.SetActive(v >= 0.5f);
            break;
    }
}

}  // namespace

const AnimationClip* Animator::FindClip(const std::string& name) const {
    auto it = std::find_if(clips.begin(), clips.end(), [&](auto& c) { return c.name == name; });
    return it == clips.end() ? nullptr : &*it;
}

// Tries the remembered index first and searches by name only when the clip there no longer
// matches. Null when no clip bears the state's name.
const AnimationClip* Animator::CurrentClip() {
    if (clip_ < clips.size() && clips[clip_].name == state_) return &clips[clip_];
    const AnimationClip* clip = FindClip(state_);
    if (clip) clip_ = static_cast<std::size_t>(clip - clips.data());
    return clip;
}

void Animator::OnEnable() {
    // Showing the object restarts its default state, as animated objects do when re-enabled.
    if (!defaultState.empty()) Play(defaultState);
}

// Restarts the state if it is already playing. An unknown name leaves the current state and its
// time untouched.
void Animator::Play(const std::string& state) {
    const AnimationClip* clip = FindClip(state);
    if (!clip) {
        Log::Warning("Animator on " + node().Path() + " has no state \"" + state + "\"");
        return;
    }
    state_ = state;
    clip_ = static_cast<std::size_t>(clip - clips.data());
    time_ = 0;
    // FireEvents leaves out its lower bound, so starting from -1 includes the events at time 0.
    FireEvents(*clip, -1, 0);
    Apply(*clip, 0);
}

void Animator::SetTrigger(const std::string& name) {
    triggers_[name] = true;
}
void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}
void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
}
// A bool never set reads as false, so a transition waiting for false can fire without any SetBool.
bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

Node* Animator::Target(std::size_t track, const std::string& path) {
    const Scene* scene = node().scene();
    if (!scene) return node().FindPath(path);  // nothing counts the changes out of a scene
    const Engine& engine = scene->engine();
    if (targetsFrom_ != &node() || targetsEngine_ != &engine ||
        targetsVersion_ != engine.pathVersion()) {
        targets_.clear();
        targetsFrom_ = &node();
        targetsEngine_ = &engine;
        targetsVersion_ = engine.pathVersion();
    }
    if (track >= targets_.size()) targets_.resize(track + 1);
    FoundTarget& found = targets_[track];
    // Entries go by track index, so after a change of clip the same slot may name another path and
    // is searched again. A failed search is kept too, and a missing node is not looked for each
    // frame.
    if (found.path != path) found = {path, node().FindPath(path)};
    return found.node;
}

void Animator::Apply(const AnimationClip& clip, float t) {
    for (const auto& track : clip.tracks) {
        Node* target =
            track.path.empty()
                ? &node()
                : Target(static_cast<std::size_t>(&track - clip.tracks.data()), track.path);
        if (target)
            SetProperty(*target, track.property,
                        Sample(track.keys, t, track.property == AnimatedProperty::Active));
    }
}

// Takes events after `from` up to and including `to`, so consecutive frames neither repeat nor
// miss one: an event at 0.5 fires in the step 0.4 to 0.5 and not in 0.5 to 0.6.
void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    for (const auto& e : clip.events)
        if (e.time > from && e.time <= to) CallEvent(e.function);
}

// Only the first component, in the node's order, that has the method receives the event.
void Animator::CallEvent(const std::string& function) {
    for (std::size_t i = 0; i < node().components().size(); ++i) {
        Component& c = *node().components()[i];
        const TypeInfo* info = ComponentRegistry::Instance().Find(c);
        if (!info) continue;
        if (const MethodInfo* m = info->FindMethod(function)) {
            m->call(c, nullptr);
            return;
        }
    }
    Log::Warning("Animation event \"" + function + "\" found no receiver on " + node().Path());
}

// The order of the list is the priority: the first transition that fires wins, and at most one is
// taken per call.
bool Animator::TryTransition(bool clipEnded) {
    for (const auto& tr : transitions) {
        if (!tr.from.empty() && tr.from != state_) continue;
        // Without this, an any-state transition that waits for the clip's end would re-enter its
        // own target each time that clip ended.
        if (tr.to == state_ && tr.from.empty() && tr.trigger.empty()) continue;
        bool fires = false;
        if (!tr.trigger.empty()) {
            fires = triggers_.contains(tr.trigger);
            // Used up by the first match, so a later transition on the same trigger needs it set
            // again.
            if (fires) triggers_.erase(tr.trigger);
        } else if (!tr.boolName.empty()) {
            // A bool stays set, so the target must differ from the current state, or the state
            // would restart every frame.
            fires = GetBool(tr.boolName) == tr.boolValue && tr.to != state_;
        } else {
            fires = clipEnded;
        }
        if (fires) {
            Play(tr.to);
            return true;
        }
    }
    return false;
}

void Animator::Update(float dt) {
    if (state_.empty() && !defaultState.empty()) Play(defaultState);
    const AnimationClip* clip = CurrentClip();
    if (!clip) return;
    float step = (unscaledTime ? clock().unscaledDeltaTime : dt) * speed;
    float before = time_;
    time_ += step;
    bool ended = false;
    if (time_ >= clip->length) {
        if (clip->loop && clip->length > 0) {
            // Example: length 2, time going from 1.9 to 2.2. Events after 1.9 up to 2 fire, the
            // time wraps to 0.2, and events from 0 to 0.2 fire.
            FireEvents(*clip, before, clip->length);
            time_ = std::fmod(time_, clip->length);
            FireEvents(*clip, -1, time_);
        } else {
            FireEvents(*clip, before, clip->length);
            // True only in the frame that reaches the end; afterwards the time rests at the
            // length, so end-of-clip transitions get this one chance.
            ended = before < clip->length;
            time_ = clip->length;
        }
    } else {
        FireEvents(*clip, before, time_);
    }
    // Written before the transitions, so properties the next clip does not animate keep this
    // clip's latest values.
    Apply(*clip, time_);
    // Triggers wait until a transition uses them.
    TryTransition(ended);
}

}  // namespace kb
