#include "engine/widgets/Animator.h"
#include "engine/Clock.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"

namespace kb {

namespace {

float Sample(const std::vector<AnimationKey>& keys, float t, bool step) {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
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
            n.SetActive(v >= 0.5f);
            break;
    }
}

}  // namespace

const AnimationClip* Animator::FindClip(const std::string& name) const {
    auto it = std::find_if(clips.begin(), clips.end(), [&](auto& c) { return c.name == name; });
    return it == clips.end() ? nullptr : &*it;
}

void Animator::OnEnable() {
    // Showing the object restarts its default state, as animated objects do when re-enabled.
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::Play(const std::string& state) {
    const AnimationClip* clip = FindClip(state);
    if (!clip) {
        Log::Warning("Animator on " + node().Path() + " has no state \"" + state + "\"");
        return;
    }
    state_ = state;
    time_ = 0;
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
bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Apply(const AnimationClip& clip, float t) {
    for (const auto& track : clip.tracks) {
        Node* target = track.path.empty() ? &node() : node().FindPath(track.path);
        if (target)
            SetProperty(*target, track.property,
                        Sample(track.keys, t, track.property == AnimatedProperty::Active));
    }
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    for (const auto& e : clip.events) {
        if (!(e.time > from && e.time <= to)) continue;
        bool called = false;
        for (std::size_t i = 0; i < node().components().size() && !called; ++i) {
            Component& c = *node().components()[i];
            const TypeInfo* info = ComponentRegistry::Instance().Find(c);
            if (!info) continue;
            if (const MethodInfo* m = info->FindMethod(e.function)) {
                m->call(c, nullptr);
                called = true;
            }
        }
        if (!called)
            Log::Warning("Animation event \"" + e.function + "\" found no receiver on " +
                         node().Path());
    }
}

bool Animator::TryTransition(bool clipEnded) {
    for (const auto& tr : transitions) {
        if (!tr.from.empty() && tr.from != state_) continue;
        if (tr.to == state_ && tr.from.empty() && tr.trigger.empty()) continue;
        bool fires = false;
        if (!tr.trigger.empty()) {
            fires = triggers_.contains(tr.trigger);
            if (fires) triggers_.erase(tr.trigger);
        } else if (!tr.boolName.empty()) {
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
    const AnimationClip* clip = FindClip(state_);
    if (!clip) return;
    float step = (unscaledTime ? clock().unscaledDeltaTime : dt) * speed;
    float before = time_;
    time_ += step;
    bool ended = false;
    if (time_ >= clip->length) {
        if (clip->loop && clip->length > 0) {
            FireEvents(*clip, before, clip->length);
            time_ = std::fmod(time_, clip->length);
            FireEvents(*clip, -1, time_);
        } else {
            FireEvents(*clip, before, clip->length);
            ended = before < clip->length;
            time_ = clip->length;
        }
    } else {
        FireEvents(*clip, before, time_);
    }
    Apply(*clip, time_);
    // Triggers wait until a transition uses them.
    TryTransition(ended);
}

}  // namespace kb
